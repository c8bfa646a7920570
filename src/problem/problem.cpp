#include "problem/problem.h"

#include <algorithm>

namespace dremlo {

const std::vector<FormSchema>& problemSchema() {
    // The load-entry dialogs keep nothing: their tables are the shared state.
    static const std::vector<FormSchema> kSchema{
        {"nznlfrm",
         {"jzText", "jbText", "zcText"},
         {{"typecombo", 3}, {"jmoption", 2}},
         {"jsCom", "qdjhCom"},
         {},
         {}},
        {"qdnlfrm",
         {"fdText", "jylText", "nzjText", "txmlText", "zcText", "wjText", "njText"},
         {},
         {"nextCom", "okCom", "jhCom", "gdjhcom"},
         {},
         {"segRow", "nextCount"}},
        {"xblnlfrm",
         {"zcText", "zwsText", "jzdText", "ywsText", "jzzhText", "jbzhText", "jzlotext"},
         {{"gdOption", 3}, {"jmoption", 2}},
         {"jsCom"},
         {"jzzhText", "gdOption(2)"},
         {}},
        {"ndfrm", {"EText", "IText", "ydText"}, {}, {}, {}, {}},
        {"cjlfrm",
         {"l1Text", "l2Text", "jzText", "jbText", "jlText", "EText", "IText", "ydText"},
         {{"zcOption", 4}},
         {"jsCom"},
         {},
         {}},
        {"qdxblfrm",
         {"jtext(0)", "jtext(1)", "jtext(2)", "jtext(3)", "yText(0)", "yText(1)", "gtext(0)",
          "gtext(1)", "gtext(2)", "gtext(3)", "gtext(4)", "gtext(5)", "cltext(0)", "cltext(1)",
          "cltext(2)"},
         {{"Option1", 3}},
         {},
         {},
         {}},
        {"wnfrm", {"Text1", "Text2", "Text3"}, {}, {}, {}, {}},
        {"wdfrm",
         {"gcText", "txmlText", "caText", "cbText", "clblText", "clqfText", "zmText1", "zmText2"},
         {{"ysxxcombo", 4}, {"zmlxCombo", 3}},
         {},
         {},
         {}},
        {"ylfrm", {"sxText", "syText", "txText", "aText", "muText", "xyText"}, {}, {}, {}, {}},
    };
    return kSchema;
}

const FormSchema* schemaOf(const std::string& form) {
    const auto& schema = problemSchema();
    const auto it = std::find_if(schema.begin(), schema.end(),
                                 [&](const FormSchema& s) { return form == s.form; });
    return it == schema.end() ? nullptr : &*it;
}

} // namespace dremlo
