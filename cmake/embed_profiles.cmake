# Writes OUT, a source that holds each CSV file of the profile tables as a string, so that the
# program reads its tables from the data files without looking for them at run time.
# Run with -DOUT=<file> -DFILES=<csv|csv|...>.
string(REPLACE "|" ";" FILES "${FILES}")
set(text "// Generated from resources/profiles: do not edit.\n#include \"mechanics/profiles.h\"\n\nnamespace dremlo {\n\nconst std::vector<ProfileTableText>& profileTableTexts() {\n    static const std::vector<ProfileTableText> kTexts{\n")
foreach(file ${FILES})
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} content)
  string(APPEND text "        {\"${name}\", R\"dremlo(${content})dremlo\"},\n")
endforeach()
string(APPEND text "    };\n    return kTexts;\n}\n\n} // namespace dremlo\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
