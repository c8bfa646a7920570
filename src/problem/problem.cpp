/*
 * Keeps the fixed list of calculators that a problem holds, with lookups over it and the clean-up
 * that reduces a problem to what was entered. problemSchema builds the list once, as a
 * function-local static, and calculatorOf, calculatorOfForm and pressOf search it in order, by
 * key, by version 1's form name or by a "calculator.press" key, returning pointers into that list
 * or nullptr. Since the list lives until the program ends, those pointers stay valid for that
 * long. enteredOnly works on a copy and clears the beam table's derived members and the reaction
 * rows, whose count rowsAfterPointLoads takes from the beam's support choice.
 */
#include "problem/problem.h"

#include "mechanics/profiles.h"

#include <algorithm>

namespace dremlo {

namespace {

// The rolled I-beams of the section check's list, by their designations.
std::vector<const char*> ibeamDesignations() {
    // The names are pointers into each profile's designation string, so this list holds no text of
    // its own and is valid only while those profiles are.
    std::vector<const char*> names;
    for (const Profile* p : profilesOf(ProfileKind::IBeam))
        names.push_back(p->designation.c_str());
    return names;
}

} // namespace

// The static is built on the first call, with the I-beam list read at that moment; later calls
// return the same list, so changes to the profiles afterwards do not reach it.
const std::vector<CalculatorSchema>& problemSchema() {
    // The load-entry dialogs keep nothing of their own: their tables are the problem's loads.
    static const std::vector<CalculatorSchema> kSchema{
        {"shaft",
         "nznlfrm",
         {{"input", "typecombo", {"couples", "powerKW", "powerHP"}},
          {"mode", "jmoption", {"section", "diagram"}}},
         {{"length", "zcText"}, {"pointCount", "jzText"}, {"distributedCount", "jbText"}},
         {{"diagram", "jsCom"}}},
        {"steppedShaft",
         "qdnlfrm",
         {},
         {{"segmentCount", "fdText"},
          {"allowedShear", "jylText"},
          {"allowedTwist", "nzjText"},
          {"G", "txmlText"},
          {"segmentLength", "zcText"},
          {"segmentOuter", "wjText"},
          {"segmentInner", "njText"}},
         {{"strength", "jhCom"}, {"stiffness", "gdjhcom"}, {"twist", "njCom"}}},
        {"beam",
         "xblnlfrm",
         {{"support", "gdOption", {"leftFixed", "rightFixed", "overhanging"}},
          {"mode", "jmoption", {"section", "diagrams"}}},
         {{"length", "zcText"},
          {"a", "zwsText"},
          {"l", "jzdText"},
          {"b", "ywsText"},
          {"pointCount", "jzzhText"},
          {"distributedCount", "jbzhText"},
          {"coupleCount", "jzlotext"}},
         {{"diagrams", "jsCom"}}},
        {"deflection",
         "ndfrm",
         {},
         {{"E", "EText"}, {"I", "IText"}, {"allowedDeflection", "ydText"}},
         {{"solve", "jsCom"}}},
        {"indeterminate",
         "cjlfrm",
         {{"support", "zcOption", {"fixedPinned", "pinnedFixed", "fixedFixed", "continuous"}}},
         {{"l1", "l1Text"},
          {"l2", "l2Text"},
          {"pointCount", "jzText"},
          {"distributedCount", "jbText"},
          {"coupleCount", "jlText"},
          {"E", "EText"},
          {"I", "IText"},
          {"allowedDeflection", "ydText"}},
         {{"solve", "jsCom"}}},
        {"sectionCheck",
         "qdxblfrm",
         {{"shape", "Option1", {"box", "ring", "threeRectangles", "profile"}},
          {"profile", "xhCombo", ibeamDesignations()}},
         {{"B", "jtext(0)"},
          {"b", "jtext(1)"},
          {"H", "jtext(2)"},
          {"h", "jtext(3)"},
          {"D", "yText(0)"},
          {"d", "yText(1)"},
          {"b1", "gtext(0)"},
          {"h1", "gtext(1)"},
          {"b2", "gtext(2)"},
          {"h2", "gtext(3)"},
          {"b3", "gtext(4)"},
          {"h3", "gtext(5)"},
          {"allowedTension", "cltext(0)"},
          {"allowedCompression", "cltext(1)"},
          {"allowedShear", "cltext(2)"}},
         {{"check", "jhCom"}, {"select", nullptr}}},
        {"combined",
         "wnfrm",
         {},
         {{"D", "Text1"}, {"d", "Text2"}, {"allowedStress", "Text3"}},
         {{"thirdTheory", "Command1(3)"}, {"fourthTheory", "Command1(4)"}}},
        {"column",
         "wdfrm",
         {{"ends", "ysxxcombo", {"pinnedPinned", "fixedFixed", "fixedFree", "fixedPinned"}},
          {"section", "zmlxCombo", {"rectangle", "circle", "hollowCircle", "profile"}}},
         {{"length", "gcText"},
          {"E", "txmlText"},
          {"a", "caText"},
          {"b", "cbText"},
          {"proportionalLimit", "clblText"},
          {"yieldLimit", "clqfText"},
          {"size1", "zmText1"},
          {"size2", "zmText2"},
          {"profile", "xhText"}},
         {{"compute", "Command1"}, {"chart", "ljtCom"}}},
        {"stress",
         "ylfrm",
         {},
         {{"sigmaX", "sxText"},
          {"sigmaY", "syText"},
          {"tauX", "txText"},
          {"alpha", "aText"},
          {"mu", "muText"},
          {"allowedStress", "xyText"}},
         {{"solve", "jsCom"}}},
        {"axial",
         "lyfrm",
         {{"support", "zcOption", {"fixedFree", "freeFixed", "fixedFixed", "fixedGap"}}},
         {{"gap", "jxText"},
          {"deltaT", "wdText"},
          {"alpha", "xsText"},
          {"allowedTension", "xlText"},
          {"allowedCompression", "xyText"},
          {"segmentCount", "fdText"},
          {"pointCount", "jzText"},
          {"distributedCount", "jbText"}},
         {{"solve", "jsCom"}}},
        {"connection",
         "jqfrm",
         {},
         {{"F", "FText"},
          {"n", "nText"},
          {"planes", "jqmText"},
          {"d", "dText"},
          {"t", "tText"},
          {"b", "bText"},
          {"rowBolts", "kText"},
          {"tPlate", "tbText"},
          {"allowedShear", "xqText"},
          {"allowedBearing", "xjText"},
          {"allowedTension", "xlText"}},
         {{"check", "jsCom"}}},
        {"section", "jmfrm", {}, {{"partCount", "bjText"}}, {{"solve", "jsCom"}}},
    };
    return kSchema;
}

const CalculatorSchema* calculatorOf(const std::string& key) {
    const auto& schema = problemSchema();
    // A linear search over twelve entries that stops at the first match; the keys are all
    // different, as are the form names, so at most one entry matches.
    const auto it = std::find_if(schema.begin(), schema.end(),
                                 [&](const CalculatorSchema& s) { return key == s.key; });
    return it == schema.end() ? nullptr : &*it;
}

const CalculatorSchema* calculatorOfForm(const std::string& form) {
    const auto& schema = problemSchema();
    const auto it = std::find_if(schema.begin(), schema.end(),
                                 [&](const CalculatorSchema& s) { return form == s.form; });
    return it == schema.end() ? nullptr : &*it;
}

const Press* pressOf(const std::string& key) {
    // Split at the first dot: "beam.diagrams" gives calculator "beam" and press "diagrams", while
    // "a.b.c" would look for press "b.c" in calculator "a". A key with no dot, an unknown
    // calculator or an unknown press gives nullptr.
    const auto dot = key.find('.');
    if (dot == std::string::npos) return nullptr;
    const CalculatorSchema* calculator = calculatorOf(key.substr(0, dot));
    if (!calculator) return nullptr;
    const std::string press = key.substr(dot + 1);
    for (const Press& p : calculator->presses)
        if (press == p.key) return &p;
    return nullptr;
}

int rowsAfterPointLoads(const Problem& problem) {
    const auto beam = problem.calculators.find("beam");
    // count() is checked before at() so that a beam with no support choice entered counts as not
    // overhanging instead of throwing.
    const bool overhanging = beam != problem.calculators.end() && beam->second.count("support") &&
                             beam->second.at("support") == "overhanging";
    return overhanging ? 2 : 0;
}

// The problem is taken by value, so the caller's copy keeps its derived members.
Problem enteredOnly(Problem problem) {
    xblModule& x = problem.xbl;
    // The shear and moment extremes, the absolute maxima and the plot maxima are derived, so a
    // problem that was entered the same way compares equal whether or not the diagrams were drawn.
    x.xblShearExt.erase();
    x.xblMomentExt.erase();
    x.xblAbsMax = {0, 0};
    x.xblShearPlotMax = x.xblMomentPlotMax = 0;
    // The reactions are worked out again at the next press.
    if (rowsAfterPointLoads(problem) == 2 && x.xblLoadTab.rows() >= 2)
        for (int row : {x.xblLoadTab.rows() - 1, x.xblLoadTab.rows()})
            x.xblLoadTab(row, 1) = x.xblLoadTab(row, 2) = 0;
    // Links belong to the running program.
    x.xblLinked = problem.nznl.nzLinked = false;
    x.xblPlane = 0;
    return problem;
}

} // namespace dremlo
