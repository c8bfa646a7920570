// The practice templates. Each draws its data in textbook steps, lets the calculators' kernels
// solve the member, asks three or more of the values they give, and refuses the draws a
// textbook would not print: a zero reaction or internal force, an extreme whose place is not
// clear, a slenderness on a regime boundary.

#include "axial/axial_figures.h"
#include "axial/axial_kernel.h"
#include "axial/axial_solution.h"
#include "axial/joint_kernel.h"
#include "axial/joint_solution.h"
#include "bending/beam_solution.h"
#include "bending/deflection_kernel.h"
#include "bending/deflection_solution.h"
#include "bending/indeterminate_solution.h"
#include "bending/section_solution.h"
#include "bending/section_stress.h"
#include "combined/combined_solution.h"
#include "combined/strength_check.h"
#include "mechanics/force_method.h"
#include "mechanics/member_sections.h"
#include "practice/exercise.h"
#include "practice/variant.h"
#include "problem/section_parts.h"
#include "sections/section_pictures.h"
#include "sections/section_solution.h"
#include "stability/column_kernel.h"
#include "stability/column_solution.h"
#include "stress/stress_solution.h"
#include "stress/stress_state.h"
#include "mechanics/torque_kernel.h"
#include "platform/convert.h"
#include "torsion/torsion_solution.h"
#include "torsion/twist_kernel.h"
#include "torsion/twist_solution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dremlo::practice {
namespace {

// Newtons per kilonewton, and N·m per kN·m: the models hold SI units, while statements and answers
// use kilo units. It also serves as millimetres per metre, as in d1 / kKilo.
constexpr double kKilo = 1000;

// Chapters, as the template list names them.
constexpr const char* kTorsion = "扭转";
constexpr const char* kBending = "弯曲内力";
constexpr const char* kStresses = "弯曲应力";
constexpr const char* kDeflection = "弯曲变形";
constexpr const char* kCombined = "组合变形";
constexpr const char* kStability = "压杆稳定";
constexpr const char* kIndeterminate = "超静定梁";
constexpr const char* kStressState = "应力状态";
constexpr const char* kAxial = "轴向拉压";
constexpr const char* kJoints = "剪切与挤压";
constexpr const char* kSections = "截面的几何性质";

// The steps of the worked solutions the hints name.
constexpr const char* kHintSegmentTorque =
    "提示：截面法，扭矩等于截面一侧外力偶矩的代数和，外力偶矩矢量背离该截面者取正：T = ΣM";
constexpr const char* kHintLargestTorque = "提示：比较各段扭矩的绝对值：Tmax = max|T|";
constexpr const char* kHintPower = "提示：由功率和转速求外力偶矩：M = 9549·P/n";
constexpr const char* kHintTorsionStress = "提示：扭转切应力：τmax = T/Wp，Wp = πD³/16";
constexpr const char* kHintHollowStress = "提示：扭转切应力：τmax = T/Wp，Wp = πD³(1−α⁴)/16";
constexpr const char* kHintTwistRate = "提示：单位长度扭转角：θ = T/(G·Ip)·180/π";
constexpr const char* kHintTwistAngle = "提示：各段扭转角之和：φ = Σ T·l/(G·Ip)";
constexpr const char* kHintReactionA = "提示：对右支座列力矩平衡方程：ΣMB = 0";
constexpr const char* kHintReactionB = "提示：对左支座列力矩平衡方程：ΣMA = 0";
constexpr const char* kHintWallForce = "提示：列竖向力的平衡方程：ΣFy = 0";
constexpr const char* kHintWallCouple = "提示：对固定端列力矩平衡方程：ΣM = 0";
constexpr const char* kHintShear = "提示：由剪力图找剪力绝对值的最大值：Qmax = max|Q|";
constexpr const char* kHintMoment = "提示：弯矩的极值在剪力为零处、集中力或力偶作用处：Mmax = max|M|";
constexpr const char* kHintWhere = "提示：令剪力为零，或比较各控制截面的弯矩：Q(x) = 0";
constexpr const char* kHintRectangleStress = "提示：最大正应力：σmax = Mmax/W，W = bh²/6";
constexpr const char* kHintRectangleShear = "提示：矩形截面最大切应力：τmax = 1.5·Qmax/(bh)";
constexpr const char* kHintCircleStress = "提示：最大正应力：σmax = Mmax/W，W = πD³/32";
constexpr const char* kHintCircleShear = "提示：圆截面最大切应力：τmax = 4·Qmax/(3A)";
constexpr const char* kHintCentroid = "提示：组合截面形心：yc = ΣAi·yi/ΣAi";
constexpr const char* kHintInertia = "提示：平行移轴公式：Iz = Σ(Izi + Ai·ai²)";
constexpr const char* kHintFibreStress = "提示：弯曲正应力，取离中性轴最远处：σ = M·y/Iz";
constexpr const char* kHintWebShear = "提示：中性轴处切应力：τmax = Qmax·S*/(Iz·b)";
constexpr const char* kHintSlope = "提示：积分挠曲线近似微分方程，由边界条件定积分常数：EI·w″ = M(x)，θ = w′";
constexpr const char* kHintDeflection = "提示：积分挠曲线近似微分方程两次，由边界条件定积分常数：EI·w″ = M(x)";
constexpr const char* kHintLargestDeflection = "提示：最大挠度在转角为零处：θ(x) = 0";
constexpr const char* kHintModulus = "提示：圆截面抗弯截面系数：W = πD³/32";
constexpr const char* kHintThird = "提示：第三强度理论：σr3 = √(M² + T²)/W";
constexpr const char* kHintFourth = "提示：第四强度理论：σr4 = √(M² + 0.75T²)/W";
constexpr const char* kHintPointBending = "提示：危险点的弯曲正应力：σ = M/W";
constexpr const char* kHintPointShear = "提示：危险点的扭转切应力：τ = T/Wp，Wp = 2W";
constexpr const char* kHintSlenderness = "提示：柔度：λ = μl/i，i = √(I/A)";
constexpr const char* kHintLimit = "提示：大柔度杆的柔度下限：λp = √(π²E/σp)";
constexpr const char* kHintCriticalLoad = "提示：先由柔度判断压杆类型，再由临界应力求临界压力：Pcr = σcr·A";
constexpr const char* kHintCriticalStress = "提示：大柔度杆用欧拉公式，中柔度杆用直线公式：σcr = π²E/λ²，σcr = a − bλ";
constexpr const char* kHintRedundant = "提示：解除多余约束，由变形协调方程求多余未知力：δ11·X1 + Δ1P = 0";
constexpr const char* kHintAfterRedundant = "提示：求出多余未知力后，由平衡方程求其余支座反力";
constexpr const char* kHintPrincipal = "提示：主应力：σmax,min = (σx+σy)/2 ± √(((σx−σy)/2)² + τx²)";
constexpr const char* kHintDirection = "提示：主方向：tan2α0 = −2τx/(σx−σy)";
constexpr const char* kHintTauMax = "提示：最大切应力：τmax = (σ1 − σ3)/2";
constexpr const char* kHintAxialForce = "提示：截面法，轴力等于截面一侧外力的代数和，以拉为正：N = ΣF";
constexpr const char* kHintAxialStress = "提示：各段正应力，取绝对值最大者：σ = N/A";
constexpr const char* kHintElongation = "提示：胡克定律，各段伸长之和：Δl = ΣN·l/(EA)";
constexpr const char* kHintAxialCompatibility =
    "提示：解除右端约束，由变形协调求多余未知力：Δl_F + Δl_T + X·Σl/(EA) = 0";
constexpr const char* kHintAxialAfterRedundant = "提示：由平衡方程求左端反力，再由截面法求轴力：σ = N/A";
constexpr const char* kHintBoltShear = "提示：剪切面上的切应力：τ = F/(n·m·πd²/4)";
constexpr const char* kHintBearing = "提示：挤压应力：σbs = F/(n·d·t)";
constexpr const char* kHintNetSection = "提示：板的净截面拉应力：σ = F/((b − k·d)·t)";
constexpr const char* kHintFarFibre = "提示：抗弯截面系数取离中性轴最远的边缘：Wz = Iz/ymax";
constexpr const char* kHintRequiredModulus = "提示：正应力强度条件：W ≥ Mmax/[σ]";
constexpr const char* kHintTableModulus = "提示：查型钢表，取Wx ≥ W且最轻的工字钢";
constexpr const char* kHintProfileStress = "提示：所选工字钢的最大正应力：σmax = Mmax/Wx";
constexpr const char* kHintBuiltArea = "提示：组合截面面积为两根槽钢面积之和：A = 2A1";
constexpr const char* kHintBuiltInertia = "提示：平行移轴公式：Iy = 2(Iy1 + A1·a²)，a为槽钢形心到y轴的距离";

// Every number in statements, labels and figures goes through keyNumber, so the data and the key
// share one format.
std::string num(double value) {
    return keyNumber(value);
}

// "F = 10 kN"
std::string datum(const std::string& symbol, double value, const std::string& unit) {
    // An empty unit leaves no trailing space, as for the bolt counts n and k.
    return symbol + " = " + num(value) + (unit.empty() ? "" : " " + unit);
}

// The statement: the sentence, then "已知：" and the data, then the conventions if any.
void describe(Exercise& e, const char* sentence, const std::vector<std::string>& data,
              const char* convention = nullptr) {
    // Joins the data with full-width commas and closes them with a full-width full stop. The
    // statement has two lines, or three with a convention; templates append more lines after this.
    std::string given = "已知：";
    for (std::size_t i = 0; i < data.size(); ++i)
        given += (i ? "，" : "") + data[i];
    e.statement = {sentence, given + "。"};
    if (convention) e.statement.emplace_back(convention);
}

void ask(Exercise& e, std::string symbol, std::string unit, double value, const char* hint) {
    // Appends in asking order. That order fixes the row each value takes on the form, and the
    // indices strategies use later, as when strengthTheories replaces the hints of asked[2] and
    // asked[3].
    e.asked.push_back({std::move(symbol), std::move(unit), value, hint, 0.005});
}

// Whether `value` is too small beside `scale` to be asked as a textbook's value.
bool negligible(double value, double scale) {
    // Written as !(a > b) so that a NaN value counts as negligible and the draw is refused. For
    // example, with scale 20000, any value of magnitude 20 or less is negligible.
    return !(std::fabs(value) > 1e-3 * std::fabs(scale));
}

double magnitude(const Range& r) {
    // The absolute value of whichever extreme largerMagnitude picks, used both as an asked maximum
    // and as a scale for negligible.
    return std::fabs(largerMagnitude(r).value);
}

// The larger magnitude stands clear of the other extreme, so that "where" has one answer.
bool clearExtreme(const Range& r) {
    const double a = std::fabs(r.largest.value), b = std::fabs(r.smallest.value);
    // The extremes must differ in magnitude by more than 2 % of the larger one. For example, 10
    // and −9.9 differ by 0.1, under 0.2, and are refused; 10 and −9 pass.
    return std::fabs(a - b) > 0.02 * std::max(a, b);
}

// ---------------------------------------------------------------- the calculators that verify

std::string typed(double value) {
    // Calculator fields get the text shortestText makes, not the keyNumber format of the
    // statements.
    return shortestText(value);
}

std::string countOf(std::size_t n) {
    return std::to_string(n);
}

// A load table holding `rows`, then `extra` rows of zeros (the rows the calculator fills).
void putRows(LoadTable& table, const std::vector<std::vector<double>>& rows, int extra = 0) {
    // table.size takes the row count, and both indices are 1-based, so data row r goes to table
    // row r + 1 and column c to column c + 1. The extra rows keep the zeros the sizing gives them.
    table.size(static_cast<double>(rows.size()) + extra);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rows[r][c];
}

// One row per point force, in the calculator's column order: force, then position.
std::vector<std::vector<double>> forceRows(const std::vector<Force>& forces) {
    std::vector<std::vector<double>> rows;
    for (const Force& f : forces)
        rows.push_back({f.p, f.x});
    return rows;
}
// One row per distributed load: intensity, start and length.
std::vector<std::vector<double>> stretchRows(const std::vector<Stretch>& stretches) {
    std::vector<std::vector<double>> rows;
    for (const Stretch& s : stretches)
        rows.push_back({s.w, s.start, s.length});
    return rows;
}
// One row per couple: moment, then position.
std::vector<std::vector<double>> coupleRows(const std::vector<Couple>& couples) {
    std::vector<std::vector<double>> rows;
    for (const Couple& c : couples)
        rows.push_back({c.c, c.x});
    return rows;
}

// The beam calculator with the beam, drawing its diagrams.
Problem beamCalculator(const BeamModel& beam) {
    Problem p;
    // A simply supported beam is an Overhanging model with a = 0 and l equal to the length, so
    // every kind but the two cantilevers is entered as overhanging.
    const bool overhanging = beam.kind == BeamKind::Overhanging;
    const MemberLoads& loads = beam.loads;
    CalculatorInputs& in = p.calculators["beam"];
    in = {{"support", beam.kind == BeamKind::LeftFixed    ? "leftFixed"
                      : beam.kind == BeamKind::RightFixed ? "rightFixed"
                                                          : "overhanging"},
          {"mode", "diagrams"},
          {"length", typed(beam.length)},
          {"pointCount", countOf(loads.forces.size())},
          {"distributedCount", countOf(loads.stretches.size())},
          {"coupleCount", countOf(loads.couples.size())}};
    if (overhanging) {
        in["a"] = typed(beam.a);
        in["l"] = typed(beam.l);
        // The right overhang in the textbook steps it was drawn in.
        in["b"] = typed(std::round((beam.length - beam.a - beam.l) * 1e9) / 1e9);
    }
    xblModule& x = p.xbl;
    // The calculator keeps one row after the forces of a cantilever, two for the reactions
    // of a beam on two supports.
    putRows(x.xblLoadTab, forceRows(loads.forces), overhanging ? 2 : 1);
    putRows(x.xblDistTab, stretchRows(loads.stretches));
    putRows(x.xblCoupleTab, coupleRows(loads.couples));
    // The point-load table is always marked set, even with no forces, since it holds the reaction
    // rows; the other two tables are marked set only when they have rows.
    x.xblLoadSet = true;
    x.xblDistSet = !loads.stretches.empty();
    x.xblCoupleSet = !loads.couples.empty();
    p.windows = {{"beam"}};
    return p;
}

// A check of the beam: the beam calculator with its diagrams drawn, and the check beside it.
Problem beamCheckCalculator(const BeamModel& beam, const char* check, CalculatorInputs inputs) {
    // Starts from the plain beam problem, then adds the check's inputs and its window. presses
    // names the beam calculator's diagrams action.
    Problem p = beamCalculator(beam);
    p.calculators[check] = std::move(inputs);
    p.windows.push_back({check});
    p.presses = {"beam.diagrams"};
    return p;
}

// The strength check of the beam's section, with the allowable stresses of the worked
// solution.
Problem sectionCalculator(const BeamModel& beam, CalculatorInputs shape) {
    // insert does not replace keys already present, so allowables passed in shape, as ibeamSelect
    // passes them, win over these defaults.
    shape.insert({{"allowedTension", "160"}, {"allowedCompression", "160"}, {"allowedShear", "100"}});
    return beamCheckCalculator(beam, "sectionCheck", std::move(shape));
}

// The six sizes go to b1, h1, b2, h2, b3 and h3 in that order, the same order ThreeRectangles and
// the insets use.
CalculatorInputs threeRectangleInputs(const std::array<double, 6>& size) {
    CalculatorInputs in{{"shape", "threeRectangles"}};
    const std::array<const char*, 6> keys{"b1", "h1", "b2", "h2", "b3", "h3"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        in[keys[i]] = typed(size[i]);
    return in;
}

// The torsion calculator with the shaft's couples, drawing its torque diagram.
Problem shaftCalculator(const ShaftModel& shaft) {
    Problem p;
    // The couples are entered directly, with no distributed torque, and their table is filled
    // below.
    p.calculators["shaft"] = {{"input", "couples"},
                              {"mode", "diagram"},
                              {"length", typed(shaft.length)},
                              {"pointCount", countOf(shaft.couples.size())},
                              {"distributedCount", "0"}};
    putRows(p.nznl.nzCoupleTab, coupleRows(shaft.couples));
    p.nznl.nzCoupleSet = true;
    p.windows = {{"shaft"}};
    return p;
}

// The stepped-shaft check of the shaft's segments beside the torsion calculator, with the
// allowable values of the worked solution and G in GPa.
Problem steppedCalculator(const ShaftModel& shaft, const std::vector<ShaftSegment>& segments,
                          double modulus) {
    Problem p = shaftCalculator(shaft);
    // One row per segment below: length, outer and inner diameter, all in metres as the segments
    // hold them.
    p.calculators["steppedShaft"] = {{"segmentCount", countOf(segments.size())},
                                     {"allowedShear", "60"},
                                     {"allowedTwist", "1"},
                                     {"G", typed(modulus)}};
    std::vector<std::vector<double>> rows;
    for (const ShaftSegment& s : segments)
        rows.push_back({s.length, s.outer, s.inner});
    putRows(p.nznl.nzSegTab, rows);
    p.windows.push_back({"steppedShaft"});
    return p;
}

// ---------------------------------------------------------------- figures of members

std::string forceLabel(const std::string& name, double newtons) {
    // The sign is dropped: the figure shows the direction by its arrow flag, and the label only
    // the magnitude in kN.
    return name + "=" + num(std::fabs(newtons) / kKilo) + "kN";
}

// The loads of a beam as the figure draws them, named in the order forces, distributed loads,
// couples.
Figure beamFigure(const BeamModel& beam, const std::vector<std::string>& names,
                  std::vector<Point> points) {
    Figure f;
    f.kind = Figure::Beam;
    f.length = beam.length;
    switch (beam.kind) {
    case BeamKind::LeftFixed: f.supports = {{Support::Fixed, 0}}; break;
    case BeamKind::RightFixed: f.supports = {{Support::Fixed, beam.length}}; break;
    case BeamKind::Overhanging:
        f.supports = {{Support::Pin, beam.a}, {Support::Roller, beam.a + beam.l}};
        break;
    }
    // Names are taken in load order across forces, distributed loads and couples. When names run
    // out, the name is empty and a label reads only "=…kN".
    std::size_t name = 0;
    auto next = [&] { return name < names.size() ? names[name++] : std::string(); };
    for (const Force& force : beam.loads.forces)
        f.loads.push_back({FigureLoad::Force, force.x, 0, force.p > 0, forceLabel(next(), force.p)});
    for (const Stretch& s : beam.loads.stretches)
        f.loads.push_back({FigureLoad::Distributed, s.start, s.length, s.w > 0,
                           next() + "=" + num(std::fabs(s.w) / kKilo) + "kN/m"});
    for (const Couple& c : beam.loads.couples)
        f.loads.push_back({FigureLoad::Couple, c.x, 0, c.c > 0,
                           next() + "=" + num(std::fabs(c.c) / kKilo) + "kN·m"});
    f.points = std::move(points);
    return f;
}

// RA, RB, Qmax, Mmax and where, the questions of a beam on two supports.
bool askSupportedBeam(Exercise& e, const BeamModel& beam) {
    const auto a = analyseBeam(beam);
    // A model whose analysis has no reactions, such as a cantilever, cannot be asked RA and RB.
    if (!a || !a->reactions) return false;
    // Qmax also serves as the scale against which a reaction counts as negligible.
    const double scale = magnitude(a->shearRange);
    if (negligible(a->reactions->ra, scale) || negligible(a->reactions->rb, scale) ||
        !clearExtreme(a->momentRange) || !clearExtreme(a->shearRange))
        return false;
    ask(e, "RA", "kN", a->reactions->ra / kKilo, kHintReactionA);
    ask(e, "RB", "kN", a->reactions->rb / kKilo, kHintReactionB);
    ask(e, "Qmax", "kN", scale / kKilo, kHintShear);
    ask(e, "Mmax", "kN·m", magnitude(a->momentRange) / kKilo, kHintMoment);
    ask(e, "x(Mmax)", "m", largerMagnitude(a->momentRange).x, kHintWhere);
    // Sets only the solution and the calculator; each caller writes the statement and the figure
    // after a true return. The lambda holds a copy of the beam, so it outlives this call.
    e.solution = [beam] { return beamSolution(beam); };
    e.calculator = beamCalculator(beam);
    return true;
}

constexpr const char* kBeamConvention =
    "支座反力向上为正，力偶矩逆时针为正；剪力、弯矩按常规符号规定。";

// ---------------------------------------------------------------- torsion

constexpr const char* kTorqueConvention = "外力偶矩按右手螺旋法则用双箭头矢量表示，扭矩以矢量背离截面为正。";

// The loads of a shaft as the torsion calculator holds them: a couple entered positive turns the
// torque to its right positive, the textbook's vector pointing left.
Figure shaftFigure(const ShaftModel& shaft, const std::vector<std::string>& names,
                   std::vector<Point> points, std::vector<ShaftStep> steps) {
    Figure f;
    f.kind = Figure::Shaft;
    f.length = shaft.length;
    for (std::size_t i = 0; i < shaft.couples.size(); ++i) {
        const Couple& c = shaft.couples[i];
        f.loads.push_back({FigureLoad::Twist, c.x, 0, c.c > 0,
                           (i < names.size() ? names[i] : "") + "=" + num(std::fabs(c.c) / kKilo) +
                               "kN·m"});
    }
    f.points = std::move(points);
    f.steps = std::move(steps);
    return f;
}

// Couples of textbook sizes at the points, the last balancing the others; false when one of
// them or a segment's torque comes out zero.
bool balancedCouples(VariantRng& r, const std::vector<double>& at, ShaftModel& shaft) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        // A couple is negative when pick(3) gives 0. The value is in N·m, since stepped gives kN·m
        // and kKilo scales it.
        const double c = r.stepped(0.5, 0.5, 9) * (r.pick(3) == 0 ? -1 : 1) * kKilo;
        shaft.couples.push_back({c, at[i]});
        sum += c;
    }
    // The last couple is minus the sum of the others, so the shaft is in equilibrium and the
    // torque beyond its last point is zero.
    shaft.couples.push_back({-sum, at.back()});
    // The balancing couple is zero when the free ones cancel, for example +2 and −2 kN·m.
    for (const Couple& c : shaft.couples)
        if (negligible(c.c, kKilo)) return false;
    // The running sum of the couples left of each cut is that segment's torque, and a zero torque
    // is refused. For example, couples 3, −3, 1 and −1 kN·m give segment torques 3, 0 and 1, so
    // the draw fails.
    double torque = 0;
    for (std::size_t i = 0; i + 1 < shaft.couples.size(); ++i)
        if (negligible(torque += shaft.couples[i].c, kKilo)) return false;
    return true;
}

bool torqueCouples(VariantRng& r, Exercise& e) {
    const double a = r.stepped(0.5, 0.1, 10), b = r.stepped(0.5, 0.1, 10), c = r.stepped(0.5, 0.1, 10);
    ShaftModel shaft{a + b + c, {}, {}};
    // The couples act at A, B, C and D, the four ends of the three segments AB, BC and CD.
    if (!balancedCouples(r, {0, a, a + b, a + b + c}, shaft)) return false;
    const auto t = analyseShaft(shaft);
    if (!t) return false;
    describe(e, "图示圆轴受四个外力偶作用，求各段扭矩。",
             {datum("MA", std::fabs(shaft.couples[0].c) / kKilo, "kN·m"),
              datum("MB", std::fabs(shaft.couples[1].c) / kKilo, "kN·m"),
              datum("MC", std::fabs(shaft.couples[2].c) / kKilo, "kN·m"),
              datum("MD", std::fabs(shaft.couples[3].c) / kKilo, "kN·m"), datum("AB", a, "m"),
              datum("BC", b, "m"), datum("CD", c, "m")},
             kTorqueConvention);
    // Each segment's torque is read at its midpoint, away from the jumps at the couples.
    ask(e, "T1", "kN·m", t->torque(a / 2) / kKilo, kHintSegmentTorque);
    ask(e, "T2", "kN·m", t->torque(a + b / 2) / kKilo, kHintSegmentTorque);
    ask(e, "T3", "kN·m", t->torque(a + b + c / 2) / kKilo, kHintSegmentTorque);
    ask(e, "Tmax", "kN·m", magnitude(t->torqueRange) / kKilo, kHintLargestTorque);
    e.figure = shaftFigure(shaft, {"MA", "MB", "MC", "MD"},
                           {{0, "A"}, {a, "B"}, {a + b, "C"}, {a + b + c, "D"}}, {});
    // nullopt: the couples are given directly, so the solution shows no power conversion.
    e.solution = [shaft] { return torsionSolution(shaft, std::nullopt); };
    e.calculator = shaftCalculator(shaft);
    return true;
}

bool torquePowers(VariantRng& r, Exercise& e) {
    constexpr std::array<double, 8> kSpeeds{300, 400, 500, 600, 750, 960, 1000, 1450};
    const double n = kSpeeds[static_cast<std::size_t>(r.pick(8))];
    const double pb = r.stepped(5, 1, 25), pc = r.stepped(5, 1, 25);
    // The input power equals the two outputs, so the three couples balance.
    const double pa = pb + pc;
    const double a = r.stepped(0.5, 0.1, 10), b = r.stepped(0.5, 0.1, 10);
    // The driving pulley A between the driven ones B and C; the couples as the calculator's
    // power dialog makes them.
    const std::vector<double> powers{-pb, pa, -pc};
    ShaftModel shaft{a + b, {}, {}};
    const std::array<double, 3> at{0, a, a + b};
    for (std::size_t i = 0; i < 3; ++i)
        shaft.couples.push_back({coupleOfPower(powers[i], 9549, n), at[i]});
    const auto t = analyseShaft(shaft);
    if (!t) return false;
    describe(e, "图示传动轴，中间的主动轮输入功率，两端的从动轮输出功率，求外力偶矩和各段扭矩。",
             {datum("PA", pa, "kW"), datum("PB", pb, "kW"), datum("PC", pc, "kW"),
              datum("n", n, "r/min"), datum("BA", a, "m"), datum("AC", b, "m")},
             kTorqueConvention);
    // MA is asked in N·m, unlike the kN·m of the couple exercises. shaft.couples[1] is A's couple
    // at x = a.
    ask(e, "MA", "N·m", shaft.couples[1].c, kHintPower);
    ask(e, "T1", "N·m", t->torque(a / 2), kHintSegmentTorque);
    ask(e, "T2", "N·m", t->torque(a + b / 2), kHintSegmentTorque);
    ask(e, "Tmax", "N·m", magnitude(t->torqueRange), kHintLargestTorque);
    // The points run in shaft order B, A, C. The names are empty because the labels are rewritten
    // below.
    e.figure = shaftFigure(shaft, {}, {{0, "B"}, {a, "A"}, {a + b, "C"}}, {});
    e.figure.pulleys = {0, a, a + b};
    // The pulleys are marked with their powers: the couples are what the student finds.
    const std::array<std::pair<const char*, double>, 3> marked{
        {{"PB", pb}, {"PA", pa}, {"PC", pc}}};
    // loads[i] is the i-th couple, as shaftFigure pushes one load per couple in order.
    for (std::size_t i = 0; i < marked.size(); ++i)
        e.figure.loads[i].label = std::string(marked[i].first) + "=" + num(marked[i].second) + "kW";
    e.solution = [shaft, powers, n] {
        return torsionSolution(shaft, PowerConversion{9549, n, powers});
    };
    // The powers as the calculator's power dialog leaves them: its table, the speed and the
    // couples it converted them into.
    e.calculator = shaftCalculator(shaft);
    // Switching the input to powerKW and filling the power table, the speed and the factor gives
    // the calculator the data its power dialog would hold.
    e.calculator.calculators["shaft"]["input"] = "powerKW";
    putRows(e.calculator.nznl.nzPowerTab, {{powers[0], at[0]}, {powers[1], at[1]}, {powers[2], at[2]}});
    e.calculator.nznl.nzSpeed = n;
    e.calculator.nznl.nzPowerFactor = 9549;
    return true;
}

// φAB and φAC are the turns of B and C against A; positive torque makes them positive.
constexpr const char* kTwistConvention =
    "φAB、φAC为截面B、C相对于截面A的扭转角，按右手螺旋法则其矢量向右（由A指向C）为正，正扭矩使其为正。";

// The largest stress and rate of twist over the segments.
Demands shaftDemands(const std::vector<SegmentResult>& segments) {
    // Keeps the largest absolute stress and rate of twist over all segments, starting from the
    // defaults in Demands.
    Demands d;
    for (const SegmentResult& s : segments) {
        d.stress = std::max(d.stress, std::fabs(s.stress));
        d.twistRate = std::max(d.twistRate, std::fabs(s.twist));
    }
    return d;
}

// A shaft of two solid segments AB and BC under couples at A, B and C.
struct SteppedShaft {
    ShaftModel shaft;
    std::vector<ShaftSegment> segments;
    double d1 = 0, d2 = 0, a = 0, b = 0; // mm, m
};

bool drawSteppedShaft(VariantRng& r, SteppedShaft& s) {
    s.a = r.stepped(0.5, 0.1, 10);
    s.b = r.stepped(0.5, 0.1, 10);
    s.d1 = r.stepped(50, 5, 10);
    // D2 is D1 less a stepped amount. The diameters stay in mm here and are turned into metres for
    // the segments.
    s.d2 = s.d1 - r.stepped(10, 5, 3);
    s.shaft = {s.a + s.b, {}, {}};
    if (!balancedCouples(r, {0, s.a, s.a + s.b}, s.shaft)) return false;
    // Lengths in m, outer diameters in m, and an inner diameter of 0 for solid segments.
    s.segments = {{s.a, s.d1 / kKilo, 0}, {s.b, s.d2 / kKilo, 0}};
    return true;
}

Figure steppedFigure(const SteppedShaft& s) {
    return shaftFigure(s.shaft, {"MA", "MB", "MC"}, {{0, "A"}, {s.a, "B"}, {s.a + s.b, "C"}},
                       {{s.a, s.d1 / kKilo, "D1=" + num(s.d1) + "mm"},
                        {s.b, s.d2 / kKilo, "D2=" + num(s.d2) + "mm"}});
}

std::vector<std::string> steppedData(const SteppedShaft& s) {
    return {datum("MA", std::fabs(s.shaft.couples[0].c) / kKilo, "kN·m"),
            datum("MB", std::fabs(s.shaft.couples[1].c) / kKilo, "kN·m"),
            datum("MC", std::fabs(s.shaft.couples[2].c) / kKilo, "kN·m"), datum("AB", s.a, "m"),
            datum("BC", s.b, "m"), datum("D1", s.d1, "mm"),
            datum("D2", s.d2, "mm"), datum("G", 80, "GPa")};
}

bool shaftCheck(VariantRng& r, Exercise& e) {
    SteppedShaft s;
    if (!drawSteppedShaft(r, s)) return false;
    // 80 is G in GPa, the value the statement's data and the calculator also give.
    const auto results = checkSegments(s.shaft, s.segments, 80);
    if (!results) return false;
    const auto& seg = *results;
    e.demands = shaftDemands(seg);
    describe(e, "图示阶梯圆轴，求各段最大切应力、全轴最大切应力和最大单位长度扭转角。", steppedData(s),
             kTorqueConvention);
    ask(e, "τAB", "MPa", seg[0].stress, kHintTorsionStress);
    ask(e, "τBC", "MPa", seg[1].stress, kHintTorsionStress);
    // criticalSegment picks an index by the member it is given, so τmax and θmax may come from
    // different segments.
    ask(e, "τmax", "MPa", seg[criticalSegment(seg, &SegmentResult::stress)].stress,
        kHintTorsionStress);
    ask(e, "θmax", "°/m", seg[criticalSegment(seg, &SegmentResult::twist)].twist, kHintTwistRate);
    e.figure = steppedFigure(s);
    e.solution = [s] { return shaftCheckSolution({s.shaft, s.segments, 0, 0, 80, false}); };
    e.calculator = steppedCalculator(s.shaft, s.segments, 80);
    return true;
}

bool twistAngle(VariantRng& r, Exercise& e) {
    SteppedShaft s;
    if (!drawSteppedShaft(r, s)) return false;
    std::vector<double> couples, segments;
    // Flattened as (couple, position) pairs and (length, outer, inner) triples, the layout
    // shaftTwist takes; the lambda below keeps the same vectors.
    for (const Couple& c : s.shaft.couples)
        couples.insert(couples.end(), {c.c, c.x});
    for (const ShaftSegment& seg : s.segments)
        segments.insert(segments.end(), {seg.length, seg.outer, seg.inner});
    const auto twist = shaftTwist({couples, {}}, segments, 80);
    const auto t = analyseShaft(s.shaft);
    if (!twist || !t) return false;
    // The twist angles at B and C, measured from A at x = 0.
    const double phiB = twist->phi(s.a), phiC = twist->phi(s.a + s.b);
    // Refused when φAC is negligible beside φAB, for example when BC's twist cancels AB's.
    if (negligible(phiC, std::fabs(phiB))) return false;
    describe(e, "图示阶梯圆轴，求各段扭矩和扭转角。", steppedData(s), kTorqueConvention);
    e.statement.emplace_back(kTwistConvention);
    // Here the segment results only feed the demands; no stress is asked.
    const auto results = checkSegments(s.shaft, s.segments, 80);
    if (!results) return false;
    e.demands = shaftDemands(*results);
    ask(e, "T1", "kN·m", t->torque(s.a / 2) / kKilo, kHintSegmentTorque);
    ask(e, "T2", "kN·m", t->torque(s.a + s.b / 2) / kKilo, kHintSegmentTorque);
    ask(e, "φAB", "rad", phiB, kHintTwistAngle);
    ask(e, "φAC", "rad", phiC, kHintTwistAngle);
    e.figure = steppedFigure(s);
    e.solution = [couples, segments] { return twistSolution({couples, {}}, segments, 80); };
    e.calculator = steppedCalculator(s.shaft, s.segments, 80);
    return true;
}

bool hollowShaft(VariantRng& r, Exercise& e) {
    const double a = r.stepped(0.5, 0.1, 10), b = r.stepped(0.5, 0.1, 10);
    const double outer = r.stepped(50, 5, 10);
    const double ratio = r.stepped(0.5, 0.1, 3);
    const double inner = outer * ratio;
    ShaftModel shaft{a + b, {}, {}};
    if (!balancedCouples(r, {0, a, a + b}, shaft)) return false;
    // One hollow segment spanning the whole shaft, with its diameters in metres.
    const std::vector<ShaftSegment> segments{{a + b, outer / kKilo, inner / kKilo}};
    const auto results = checkSegments(shaft, segments, 80);
    if (!results) return false;
    // The only segment's result supplies Tmax, τmax and θmax.
    const SegmentResult& seg = results->front();
    e.demands = shaftDemands(*results);
    describe(e, "图示空心圆轴，求最大扭矩、最大切应力和最大单位长度扭转角。",
             {datum("MA", std::fabs(shaft.couples[0].c) / kKilo, "kN·m"),
              datum("MB", std::fabs(shaft.couples[1].c) / kKilo, "kN·m"),
              datum("MC", std::fabs(shaft.couples[2].c) / kKilo, "kN·m"), datum("AB", a, "m"),
              datum("BC", b, "m"), datum("D", outer, "mm"), datum("d", inner, "mm"),
              datum("G", 80, "GPa")},
             kTorqueConvention);
    ask(e, "Tmax", "kN·m", seg.torque / kKilo, kHintLargestTorque);
    ask(e, "τmax", "MPa", seg.stress, kHintHollowStress);
    ask(e, "θmax", "°/m", seg.twist, kHintTwistRate);
    e.figure = shaftFigure(shaft, {"MA", "MB", "MC"}, {{0, "A"}, {a, "B"}, {a + b, "C"}},
                           {{a + b, outer / kKilo, "D=" + num(outer) + "mm, d=" + num(inner) + "mm"}});
    e.solution = [shaft, segments] {
        return shaftCheckSolution({shaft, segments, 0, 0, 80, false});
    };
    e.calculator = steppedCalculator(shaft, segments, 80);
    return true;
}

// ---------------------------------------------------------------- beams

double kiloNewtons(VariantRng& r, double low, int steps) {
    // Whole kilonewtons from low upward, returned in newtons.
    return r.stepped(low, 1, steps) * kKilo;
}

// RA and MA of a cantilever fixed at the left end, from the exact sections beside the wall:
// Q just right of it is RA, and the wall's couple balances M there.
bool cantileverLeft(VariantRng& r, Exercise& e) {
    const double l = r.stepped(1.5, 0.5, 5);
    // The step count for AC grows with l; for example, l = 2 gives a count of 2.
    const double c = r.stepped(0.5, 0.5, static_cast<int>((l - 1) / 0.5));
    BeamModel beam{BeamKind::LeftFixed, l, 0, 0, {}};
    // F acts at the free end and points the negative way when pick(3) gives 0.
    beam.loads.forces = {{kiloNewtons(r, 2, 18) * (r.pick(3) == 0 ? -1 : 1), l}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 10), 0, c}};
    const auto a = analyseBeam(beam);
    if (!a) return false;
    // sections.front() is the section at the wall, x = 0; qRight and mRight are the values just
    // right of it.
    const BeamSection& wall = a->sections.front();
    const double scale = magnitude(a->shearRange);
    if (negligible(wall.qRight, scale) || negligible(wall.mRight, magnitude(a->momentRange)))
        return false;
    describe(e, "图示悬臂梁左端固定，受集中力和均布载荷作用，求固定端的约束反力和最大内力。",
             {datum("F", std::fabs(beam.loads.forces[0].p) / kKilo, "kN"),
              datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"), datum("l", l, "m"),
              datum("AC", c, "m")},
             kBeamConvention);
    ask(e, "RA", "kN", wall.qRight / kKilo, kHintWallForce);
    ask(e, "MA", "kN·m", -wall.mRight / kKilo, kHintWallCouple);
    ask(e, "Qmax", "kN", scale / kKilo, kHintShear);
    ask(e, "Mmax", "kN·m", magnitude(a->momentRange) / kKilo, kHintMoment);
    e.figure = beamFigure(beam, {"F", "q"}, {{0, "A"}, {c, "C"}, {l, "B"}});
    e.solution = [beam] { return beamSolution(beam); };
    e.calculator = beamCalculator(beam);
    return true;
}

// A cantilever fixed at the right end B: Q just left of the wall is −RB, and the wall's couple
// equals M there.
bool cantileverRight(VariantRng& r, Exercise& e) {
    const double l = r.stepped(1.5, 0.5, 5);
    const double c = r.stepped(0.5, 0.5, static_cast<int>((l - 1) / 0.5));
    BeamModel beam{BeamKind::RightFixed, l, 0, 0, {}};
    beam.loads.forces = {{kiloNewtons(r, 2, 18), c}};
    // Me acts at the free end A, x = 0, with either sign.
    beam.loads.couples = {{kiloNewtons(r, 2, 18) * (r.pick(2) == 0 ? -1 : 1), 0}};
    const auto a = analyseBeam(beam);
    if (!a) return false;
    // sections.back() is the wall section at x = l.
    const BeamSection& wall = a->sections.back();
    const double scale = magnitude(a->momentRange);
    // The wall moment must not vanish, and Mmax must have one clear place; the shear is not
    // screened.
    if (negligible(wall.mLeft, scale) || !clearExtreme(a->momentRange)) return false;
    describe(e, "图示悬臂梁右端固定，自由端受集中力偶作用，梁上受集中力作用，求固定端的约束反力和最大内力。",
             {datum("F", beam.loads.forces[0].p / kKilo, "kN"),
              datum("Me", std::fabs(beam.loads.couples[0].c) / kKilo, "kN·m"), datum("l", l, "m"),
              datum("AC", c, "m")},
             kBeamConvention);
    ask(e, "RB", "kN", -wall.qLeft / kKilo, kHintWallForce);
    ask(e, "MB", "kN·m", wall.mLeft / kKilo, kHintWallCouple);
    ask(e, "Qmax", "kN", magnitude(a->shearRange) / kKilo, kHintShear);
    ask(e, "Mmax", "kN·m", scale / kKilo, kHintMoment);
    e.figure = beamFigure(beam, {"F", "Me"}, {{0, "A"}, {c, "C"}, {l, "B"}});
    e.solution = [beam] { return beamSolution(beam); };
    e.calculator = beamCalculator(beam);
    return true;
}

bool overhangForces(VariantRng& r, Exercise& e) {
    const double l = r.stepped(2, 0.5, 6), c = r.stepped(0.5, 0.5, 3);
    const double p = r.stepped(0.5, 0.5, static_cast<int>((l - 1) / 0.5));
    // The fields are kind, length l + c, a = 0 (the pin at A) and span l, so the roller is at B
    // and D is the free end.
    BeamModel beam{BeamKind::Overhanging, l + c, 0, l, {}};
    beam.loads.forces = {{kiloNewtons(r, 5, 25), p}, {kiloNewtons(r, 2, 18), l + c}};
    // askSupportedBeam asks the values and may refuse; the statement and the figure are written
    // only for an accepted draw.
    if (!askSupportedBeam(e, beam)) return false;
    describe(e, "图示外伸梁受两个集中力作用，求支座反力和最大内力。",
             {datum("F1", beam.loads.forces[0].p / kKilo, "kN"),
              datum("F2", beam.loads.forces[1].p / kKilo, "kN"), datum("AC", p, "m"),
              datum("AB", l, "m"), datum("BD", c, "m")},
             kBeamConvention);
    e.figure = beamFigure(beam, {"F1", "F2"}, {{0, "A"}, {p, "C"}, {l, "B"}, {l + c, "D"}});
    return true;
}

bool overhangDistributed(VariantRng& r, Exercise& e) {
    const double l = r.stepped(2, 0.5, 6), c = r.stepped(0.5, 0.5, 3);
    BeamModel beam{BeamKind::Overhanging, l + c, 0, l, {}};
    // q runs over the whole beam, the overhang included.
    beam.loads.stretches = {{kiloNewtons(r, 2, 18), 0, l + c}};
    beam.loads.forces = {{kiloNewtons(r, 2, 18), l + c}};
    if (!askSupportedBeam(e, beam)) return false;
    describe(e, "图示外伸梁全梁受均布载荷作用，外伸端受集中力作用，求支座反力和最大内力。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"),
              datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("AB", l, "m"),
              datum("BD", c, "m")},
             kBeamConvention);
    // The names follow load order, forces before distributed loads, hence F before q.
    e.figure = beamFigure(beam, {"F", "q"}, {{0, "A"}, {l, "B"}, {l + c, "D"}});
    return true;
}

bool simpleCouple(VariantRng& r, Exercise& e) {
    const double l = r.stepped(3, 0.5, 6);
    const double c = r.stepped(1, 0.5, static_cast<int>((l - 2) / 0.5));
    // The length equals the span, so there is no overhang: a simply supported beam with a couple
    // at C.
    BeamModel beam{BeamKind::Overhanging, l, 0, l, {}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 18), 0, c}};
    beam.loads.couples = {{kiloNewtons(r, 2, 18) * (r.pick(2) == 0 ? -1 : 1), c}};
    if (!askSupportedBeam(e, beam)) return false;
    describe(e, "图示简支梁左段受均布载荷作用，并受集中力偶作用，求支座反力和最大内力。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"),
              datum("Me", std::fabs(beam.loads.couples[0].c) / kKilo, "kN·m"), datum("l", l, "m"),
              datum("AC", c, "m")},
             kBeamConvention);
    e.figure = beamFigure(beam, {"q", "Me"}, {{0, "A"}, {c, "C"}, {l, "B"}});
    return true;
}

bool twoOverhangs(VariantRng& r, Exercise& e) {
    const double a = r.stepped(0.5, 0.5, 3), l = r.stepped(2, 0.5, 6), c = r.stepped(0.5, 0.5, 3);
    // Pin at a and roller at a + l; F1 acts at the free end C, x = 0, and F2 at the free end D.
    BeamModel beam{BeamKind::Overhanging, a + l + c, a, l, {}};
    beam.loads.forces = {{kiloNewtons(r, 2, 18), 0}, {kiloNewtons(r, 2, 18), a + l + c}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 18), a, l}};
    if (!askSupportedBeam(e, beam)) return false;
    describe(e, "图示两端外伸梁，两端受集中力作用，两支座之间受均布载荷作用，求支座反力和最大内力。",
             {datum("F1", beam.loads.forces[0].p / kKilo, "kN"),
              datum("F2", beam.loads.forces[1].p / kKilo, "kN"),
              datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"), datum("CA", a, "m"),
              datum("AB", l, "m"), datum("BD", c, "m")},
             kBeamConvention);
    e.figure = beamFigure(beam, {"F1", "F2", "q"},
                          {{0, "C"}, {a, "A"}, {a + l, "B"}, {a + l + c, "D"}});
    return true;
}

// ---------------------------------------------------------------- section stresses

struct BeamExtremes {
    // greatest is the largest positive moment and negatedLeast is minus the most negative one;
    // each is 0 when no moment of that sign occurs.
    double shear, moment, greatest, negatedLeast; // N, N·m
};

std::optional<BeamExtremes> extremesOf(const BeamModel& beam) {
    const auto a = analyseBeam(beam);
    if (!a) return std::nullopt;
    // shear and moment are the magnitudes of the extremes; the clamps at zero give the two signed
    // maxima above.
    return BeamExtremes{magnitude(a->shearRange), magnitude(a->momentRange),
                        std::max(a->momentRange.largest.value, 0.0),
                        std::max(-a->momentRange.smallest.value, 0.0)};
}

// The exercise gives no allowables: its solution states no verdicts.
SectionCheck sectionCheck(SectionShape shape, std::array<double, 6> size, const BeamExtremes& x) {
    return {shape, size, {}, x.shear, x.moment, x.greatest, x.negatedLeast, false};
}

bool rectangleStresses(VariantRng& r, Exercise& e) {
    const double l = r.stepped(2, 0.5, 6);
    const double p = r.stepped(0.5, 0.5, static_cast<int>((l - 1) / 0.5));
    // h is 1.5 or 2 times b.
    const double b = r.stepped(60, 10, 6), h = b * (r.pick(2) == 0 ? 1.5 : 2);
    BeamModel beam{BeamKind::Overhanging, l, 0, l, {}};
    beam.loads.forces = {{kiloNewtons(r, 5, 45), p}};
    const auto x = extremesOf(beam);
    if (!x) return false;
    // A box with zero inner sizes is the solid b × h rectangle; the stresses come out in MPa, the
    // unit asked.
    const auto sigma = section::boxBending(x->moment, b, h, 0, 0);
    const auto tau = section::rectangleShear(x->shear, b, h);
    if (!sigma || !tau) return false;
    e.demands.stress = std::max(*sigma, *tau);
    describe(e, "图示矩形截面简支梁受集中力作用，求最大剪力、最大弯矩、最大正应力和最大切应力。",
             {datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("l", l, "m"),
              datum("AC", p, "m"), datum("b", b, "mm"), datum("h", h, "mm")});
    ask(e, "Qmax", "kN", x->shear / kKilo, kHintShear);
    ask(e, "Mmax", "kN·m", x->moment / kKilo, kHintMoment);
    ask(e, "σmax", "MPa", *sigma, kHintRectangleStress);
    ask(e, "τmax", "MPa", *tau, kHintRectangleShear);
    e.figure = beamFigure(beam, {"F"}, {{0, "A"}, {p, "C"}, {l, "B"}});
    e.figure.inset = {Inset::Rectangle, {b, h}, {"b=" + num(b), "h=" + num(h)}};
    // The init-capture builds the check once, when the exercise is drawn, and the solution lambda
    // keeps it.
    e.solution = [check = sectionCheck(SectionShape::Box, {b, 0, h, 0, 0, 0}, *x)] {
        return sectionCheckSolution(check);
    };
    // The inner sizes b and h are 0, as in the boxBending call above, so the calculator checks the
    // same solid rectangle.
    e.calculator = sectionCalculator(
        beam, {{"shape", "box"}, {"B", typed(b)}, {"b", "0"}, {"H", typed(h)}, {"h", "0"}});
    return true;
}

bool circleStresses(VariantRng& r, Exercise& e) {
    const double l = r.stepped(0.5, 0.1, 10), d = r.stepped(40, 5, 12);
    BeamModel beam{BeamKind::LeftFixed, l, 0, 0, {}};
    beam.loads.forces = {{r.stepped(1, 0.5, 18) * kKilo, l}};
    const auto x = extremesOf(beam);
    if (!x) return false;
    // A ring with no bore is the solid circle of diameter d.
    const auto sigma = section::ringBending(x->moment, d, 0);
    const auto tau = section::circleShear(x->shear, d);
    if (!sigma || !tau) return false;
    e.demands.stress = std::max(*sigma, *tau);
    describe(e, "图示圆截面悬臂梁，自由端受集中力作用，求最大弯矩、最大正应力和最大切应力。",
             {datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("l", l, "m"),
              datum("D", d, "mm")});
    ask(e, "Mmax", "kN·m", x->moment / kKilo, kHintMoment);
    ask(e, "σmax", "MPa", *sigma, kHintCircleStress);
    ask(e, "τmax", "MPa", *tau, kHintCircleShear);
    e.figure = beamFigure(beam, {"F"}, {{0, "A"}, {l, "B"}});
    e.figure.inset = {Inset::Circle, {d}, {"D=" + num(d)}};
    e.solution = [check = sectionCheck(SectionShape::Ring, {d, 0, 0, 0, 0, 0}, *x)] {
        return sectionCheckSolution(check);
    };
    e.calculator = sectionCalculator(beam, {{"shape", "ring"}, {"D", typed(d)}, {"d", "0"}});
    return true;
}

std::vector<std::string> rectangleLabels(const section::ThreeRectangles& s) {
    return {"b1=" + num(s.b1), "h1=" + num(s.h1), "b2=" + num(s.b2), "h2=" + num(s.h2),
            "b3=" + num(s.b3), "h3=" + num(s.h3)};
}

bool iStresses(VariantRng& r, Exercise& e) {
    const double l = r.stepped(1.5, 0.5, 5);
    const double flange = r.stepped(80, 10, 6), t = r.stepped(8, 2, 4);
    const double web = r.stepped(6, 1, 6), depth = r.stepped(140, 20, 8);
    const section::ThreeRectangles s{flange, t, web, depth, flange, t};
    BeamModel beam{BeamKind::LeftFixed, l, 0, 0, {}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 18), 0, l}};
    const auto x = extremesOf(beam);
    const auto axis = section::neutralAxis(s);
    if (!x || !axis) return false;
    // The stresses for positive and negative moments are found separately; σmax asks the larger of
    // the two.
    const auto stresses = section::threeRectangleStresses(s, x->greatest, x->negatedLeast);
    const auto shear = section::threeRectangleShear(x->shear, s);
    if (!stresses || !shear) return false;
    e.demands.stress = std::max({stresses->tension, stresses->compression, shear->stress});
    describe(e, "图示工字形截面悬臂梁受均布载荷作用，求截面惯性矩、最大弯矩、最大正应力和最大切应力。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"), datum("l", l, "m"),
              datum("b1", flange, "mm"), datum("h1", t, "mm"), datum("b2", web, "mm"),
              datum("h2", depth, "mm"), datum("b3", flange, "mm"), datum("h3", t, "mm")});
    // Converts mm⁴ to cm⁴ by dividing by 1e4.
    ask(e, "Iz", "cm⁴", axis->inertia / 1e4, kHintInertia);
    ask(e, "Mmax", "kN·m", x->moment / kKilo, kHintMoment);
    ask(e, "σmax", "MPa", std::max(stresses->tension, stresses->compression), kHintFibreStress);
    ask(e, "τmax", "MPa", shear->stress, kHintWebShear);
    e.figure = beamFigure(beam, {"q"}, {{0, "A"}, {l, "B"}});
    e.figure.inset = {Inset::ThreeRectangles, {flange, t, web, depth, flange, t}, rectangleLabels(s)};
    e.solution = [check = sectionCheck(SectionShape::ThreeRectangles,
                                       {flange, t, web, depth, flange, t}, *x)] {
        return sectionCheckSolution(check);
    };
    e.calculator = sectionCalculator(beam, threeRectangleInputs({flange, t, web, depth, flange, t}));
    return true;
}

bool tStresses(VariantRng& r, Exercise& e) {
    const double l = r.stepped(2, 0.5, 4), c = r.stepped(0.5, 0.5, 3);
    const double flange = r.stepped(100, 20, 5), t = r.stepped(20, 5, 4);
    const double web = r.stepped(20, 5, 4), depth = r.stepped(100, 20, 5);
    // The web in two: a T is the three rectangles with the lower one as wide as the web.
    const section::ThreeRectangles s{flange, t, web, depth / 2, web, depth / 2};
    BeamModel beam{BeamKind::Overhanging, l + c, 0, l, {}};
    beam.loads.stretches = {{kiloNewtons(r, 5, 15), 0, l}};
    beam.loads.forces = {{kiloNewtons(r, 2, 18), l + c}};
    const auto x = extremesOf(beam);
    const auto axis = section::neutralAxis(s);
    if (!x || !axis) return false;
    // A T under moments of both signs: its two stresses each come from a different moment.
    if (negligible(x->greatest, x->moment) || negligible(x->negatedLeast, x->moment)) return false;
    const auto stresses = section::threeRectangleStresses(s, x->greatest, x->negatedLeast);
    const auto shear = section::threeRectangleShear(x->shear, s);
    if (!stresses || !shear) return false;
    e.demands.stress = std::max({stresses->tension, stresses->compression, shear->stress});
    describe(e, "图示外伸梁的截面为T形，翼缘在上，求截面形心位置、惯性矩和最大拉应力、最大压应力。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"),
              datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("AB", l, "m"),
              datum("BD", c, "m"), datum("b1", flange, "mm"), datum("h1", t, "mm"),
              datum("b2", web, "mm"), datum("h2", depth, "mm")},
             "yc自截面下边缘量起。");
    ask(e, "yc", "mm", axis->yc, kHintCentroid);
    ask(e, "Iz", "cm⁴", axis->inertia / 1e4, kHintInertia);
    ask(e, "σ+max", "MPa", stresses->tension, kHintFibreStress);
    ask(e, "σ-max", "MPa", stresses->compression, kHintFibreStress);
    e.figure = beamFigure(beam, {"F", "q"}, {{0, "A"}, {l, "B"}, {l + c, "D"}});
    // The inset has only four labels: the lower web half shares b2, and h2 is labelled as the full
    // depth.
    e.figure.inset = {Inset::ThreeRectangles, {flange, t, web, depth / 2, web, depth / 2},
                      {"b1=" + num(flange), "h1=" + num(t), "b2=" + num(web), "h2=" + num(depth)}};
    e.solution = [check = sectionCheck(SectionShape::ThreeRectangles,
                                       {flange, t, web, depth / 2, web, depth / 2}, *x)] {
        return sectionCheckSolution(check);
    };
    e.calculator =
        sectionCalculator(beam, threeRectangleInputs({flange, t, web, depth / 2, web, depth / 2}));
    return true;
}

// ---------------------------------------------------------------- deflection

// Hot-rolled I-beams as the section tables give them: Ix in cm⁴, Wx in cm³.
struct IBeam {
    const char* number;
    double inertia, modulus;
};
// Six sizes; pick(6) draws an index into this table.
constexpr std::array<IBeam, 6> kIBeams{{{"16", 1130, 141},
                                        {"18", 1660, 185},
                                        {"20a", 2370, 237},
                                        {"22a", 3400, 309},
                                        {"25a", 5020, 402},
                                        {"28a", 7110, 508}}};
constexpr double kSteelModulus = 200; // GPa

double rigidity(double inertia) {
    // EI in N·m²: GPa become Pa by 1e9 and cm⁴ become m⁴ by 1e-8. For example, 1130 cm⁴ gives
    // 200e9 × 1130e-8 = 2.26e6 N·m².
    return kSteelModulus * 1e9 * inertia * 1e-8;
}

// The bending stress and the deflection of an I-beam under its loads: the sizes a textbook
// prints, though the exercise asks neither.
std::optional<Demands> iBeamDemands(const BeamModel& beam, const BeamDeflection& d,
                                    const IBeam& section) {
    const auto x = extremesOf(beam);
    if (!x) return std::nullopt;
    Demands demands;
    // Wx goes from cm³ to m³ by 1e-6, then the stress from Pa to MPa by dividing by 1e6.
    demands.stress = x->moment / (section.modulus * 1e-6) / 1e6;
    // The deflection as a fraction of the length, without units.
    demands.deflection = std::fabs(d.largest.value) / beam.length;
    return demands;
}

std::string iBeamName(const IBeam& section) {
    return std::string(section.number) + "号工字钢";
}

bool cantileverDeflection(VariantRng& r, Exercise& e) {
    const double l = r.stepped(1.5, 0.5, 5);
    const double c = r.stepped(0.5, 0.5, static_cast<int>((l - 1) / 0.5));
    const IBeam& section = kIBeams[static_cast<std::size_t>(r.pick(6))];
    const double inertia = section.inertia;
    BeamModel beam{BeamKind::LeftFixed, l, 0, 0, {}};
    beam.loads.forces = {{kiloNewtons(r, 2, 18), c}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 8), 0, l}};
    const auto d = beamDeflection(beam, rigidity(inertia));
    if (!d) return false;
    const auto demands = iBeamDemands(beam, *d, section);
    if (!demands) return false;
    e.demands = *demands;
    describe(e, "图示悬臂梁左端固定，受集中力和均布载荷作用，求自由端的转角、挠度和集中力作用处的挠度。",
             {datum("F", beam.loads.forces[0].p / kKilo, "kN"),
              datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"), datum("l", l, "m"),
              datum("AC", c, "m"), iBeamName(section), datum("E", kSteelModulus, "GPa"),
              datum("I", inertia, "cm⁴")},
             "挠度向上为正，转角逆时针为正。");
    ask(e, "θB", "rad", d->slopeAt(l), kHintSlope);
    // The model gives deflections in metres; they are asked in mm.
    ask(e, "wB", "mm", d->deflectionAt(l) * kKilo, kHintDeflection);
    ask(e, "wC", "mm", d->deflectionAt(c) * kKilo, kHintDeflection);
    e.figure = beamFigure(beam, {"F", "q"}, {{0, "A"}, {c, "C"}, {l, "B"}});
    e.solution = [beam, inertia] {
        return deflectionSolution(beam, {kSteelModulus, inertia, 0, false});
    };
    // The allowed deflection is l/250, entered in mm; for example, l = 3 m gives 12.
    e.calculator = beamCheckCalculator(beam, "deflection",
                                       {{"E", typed(kSteelModulus)},
                                        {"I", typed(inertia)},
                                        {"allowedDeflection", typed(l * kKilo / 250)}});
    return true;
}

bool simpleDeflection(VariantRng& r, Exercise& e) {
    const double l = r.stepped(3, 0.5, 6);
    const double c = r.stepped(1, 0.5, static_cast<int>((l - 2) / 0.5));
    const IBeam& section = kIBeams[static_cast<std::size_t>(r.pick(6))];
    const double inertia = section.inertia;
    // Off the middle, where the largest deflection is not under the load.
    if (std::fabs(2 * c - l) < 1e-9) return false;
    BeamModel beam{BeamKind::Overhanging, l, 0, l, {}};
    beam.loads.forces = {{kiloNewtons(r, 5, 45), c}};
    const auto d = beamDeflection(beam, rigidity(inertia));
    if (!d) return false;
    const auto demands = iBeamDemands(beam, *d, section);
    if (!demands) return false;
    e.demands = *demands;
    describe(e, "图示简支梁受集中力作用，求左端转角、集中力作用处的挠度、最大挠度及其位置。",
             {datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("l", l, "m"),
              datum("AC", c, "m"), iBeamName(section), datum("E", kSteelModulus, "GPa"),
              datum("I", inertia, "cm⁴")},
             "挠度向上为正，转角逆时针为正；wmax为挠度绝对值的最大值。");
    ask(e, "θA", "rad", d->slopeAt(0), kHintSlope);
    ask(e, "wC", "mm", d->deflectionAt(c) * kKilo, kHintDeflection);
    ask(e, "wmax", "mm", std::fabs(d->largest.value) * kKilo, kHintLargestDeflection);
    ask(e, "x(wmax)", "m", d->largest.x, kHintLargestDeflection);
    e.figure = beamFigure(beam, {"F"}, {{0, "A"}, {c, "C"}, {l, "B"}});
    e.solution = [beam, inertia] {
        return deflectionSolution(beam, {kSteelModulus, inertia, 0, false});
    };
    e.calculator = beamCheckCalculator(beam, "deflection",
                                       {{"E", typed(kSteelModulus)},
                                        {"I", typed(inertia)},
                                        {"allowedDeflection", typed(l * kKilo / 250)}});
    return true;
}

// ---------------------------------------------------------------- combined

// A cantilever shaft with a transverse force at its free end and a twisting couple there; the
// wall is the critical section.
struct CrankShaft {
    BeamModel beam;
    double torque = 0; // N·m
    double outer = 0, inner = 0; // mm
};

bool drawCrankShaft(VariantRng& r, CrankShaft& s, bool hollow) {
    const double l = r.stepped(0.3, 0.1, 7);
    s.beam = {BeamKind::LeftFixed, l, 0, 0, {}};
    s.beam.loads.forces = {{r.stepped(1, 0.5, 18) * kKilo, l}};
    s.torque = r.stepped(0.5, 0.5, 9) * kKilo;
    s.outer = r.stepped(50, 5, 10);
    s.inner = hollow ? s.outer * r.stepped(0.5, 0.1, 3) : 0;
    return true;
}

// A steel shaft's stress, twist and deflection: the statement gives no moduli, but the drawn
// member stays one a textbook prints.
bool crankDemands(Exercise& e, const CrankShaft& s, const SectionForces& forces, double w) {
    constexpr double kShearModulus = 80; // GPa
    // Ip in m⁴ from diameters in mm: π(D⁴ − d⁴)/32, times 1e-12.
    const double polar =
        std::numbers::pi * (std::pow(s.outer, 4) - std::pow(s.inner, 4)) / 32 * 1e-12; // m⁴
    // Bending uses I = Ip/2, turned into cm⁴ by 1e8 for rigidity. For example, a solid D = 50 mm
    // gives Ip ≈ 6.14e-7 m⁴ and I ≈ 30.7 cm⁴.
    const auto d = beamDeflection(s.beam, rigidity(polar / 2 * 1e8));
    if (!d) return false;
    e.demands.stress = equivalentStress(Theory::Third, forces, w);
    // T/(G·Ip) gives rad/m, and 180/π turns it into °/m.
    e.demands.twistRate = s.torque / (kShearModulus * 1e9 * polar) * 180 / std::numbers::pi;
    e.demands.deflection = std::fabs(d->largest.value) / s.beam.length;
    return true;
}

void describeCrank(Exercise& e, const CrankShaft& s, const char* sentence) {
    std::vector<std::string> data{datum("F", s.beam.loads.forces[0].p / kKilo, "kN"),
                                  datum("Me", s.torque / kKilo, "kN·m"),
                                  datum("l", s.beam.length, "m"), datum("D", s.outer, "mm")};
    if (s.inner > 0) data.push_back(datum("d", s.inner, "mm"));
    describe(e, sentence, data);
    e.figure = beamFigure(s.beam, {"F"}, {{0, "A"}, {s.beam.length, "B"}});
    // The twisting couple is added after beamFigure, so it follows F among the loads.
    e.figure.loads.push_back({FigureLoad::Twist, s.beam.length, 0, true,
                              "Me=" + num(s.torque / kKilo) + "kN·m"});
    // The combined form's check of the diagrams the shaft's calculators draw: the torque
    // between the couple and the wall's, the cantilever's moment.
    const double l = s.beam.length;
    e.calculator.calculators["combined"] = {
        {"D", typed(s.outer)}, {"d", typed(s.inner)}, {"allowedStress", "100"}};
    // The flattened couple list holds −T at the wall and +T at the free end, the torque between
    // them being the shaft's.
    e.calculator.combined.torsion = DrawnTorsion{l, {-s.torque, 0, s.torque, l}, {}};
    // The cantilever's force F at l is the single bending plane.
    e.calculator.combined.planes[0] =
        DrawnBending{dremlo::Support::LeftFixed, l, {s.beam.loads.forces[0].p, l}, {}, {}};
    e.calculator.windows = {{"combined"}};
    e.figure.inset = s.inner > 0
                         ? Inset{Inset::Ring, {s.outer, s.inner},
                                 {"D=" + num(s.outer), "d=" + num(s.inner)}}
                         : Inset{Inset::Circle, {s.outer}, {"D=" + num(s.outer)}};
}

bool combinedSolid(VariantRng& r, Exercise& e) {
    CrankShaft s;
    drawCrankShaft(r, s, false);
    const auto x = extremesOf(s.beam);
    if (!x) return false;
    // sectionModulus takes D and d in mm; dividing W by kKilo gives the cm³ asked, so W is in mm³.
    const double w = sectionModulus(s.outer, 0);
    const SectionForces forces{s.torque, x->moment, 0};
    // The demands come first; describeCrank then fills the statement, the figure and the
    // calculator.
    if (!crankDemands(e, s, forces, w)) return false;
    describeCrank(e, s, "图示圆轴左端固定，自由端受横向力和扭转力偶作用，按第三、第四强度理论求相当应力。");
    ask(e, "Mmax", "kN·m", x->moment / kKilo, kHintMoment);
    ask(e, "W", "cm³", w / kKilo, kHintModulus);
    ask(e, "σr3", "MPa", equivalentStress(Theory::Third, forces, w), kHintThird);
    ask(e, "σr4", "MPa", equivalentStress(Theory::Fourth, forces, w), kHintFourth);
    // The solid shaft's solution uses the third theory; combinedHollow's uses the fourth.
    e.solution = [s, forces] {
        return combinedSolution({s.outer, 0, 0, Theory::Third, 0, forces, false});
    };
    return true;
}

bool combinedHollow(VariantRng& r, Exercise& e) {
    CrankShaft s;
    drawCrankShaft(r, s, true);
    const auto x = extremesOf(s.beam);
    if (!x) return false;
    const double w = sectionModulus(s.outer, s.inner);
    const SectionForces forces{s.torque, x->moment, 0};
    // The bending and shear stress at the critical point, asked as σ and τ below.
    const PointStress point = criticalPoint(forces, w);
    if (!crankDemands(e, s, forces, w)) return false;
    describeCrank(e, s, "图示空心圆轴左端固定，自由端受横向力和扭转力偶作用，求危险点的应力和相当应力。");
    ask(e, "σ", "MPa", point.sigmaX, kHintPointBending);
    ask(e, "τ", "MPa", point.tauX, kHintPointShear);
    ask(e, "σr3", "MPa", equivalentStress(Theory::Third, forces, w), kHintThird);
    ask(e, "σr4", "MPa", equivalentStress(Theory::Fourth, forces, w), kHintFourth);
    e.solution = [s, forces] {
        return combinedSolution({s.outer, s.inner, 0, Theory::Fourth, 0, forces, false});
    };
    return true;
}

// ---------------------------------------------------------------- stability

struct EndSupports {
    const char* name; // as the stability calculator's list names them
    const char* key;  // as a problem names them
    // The length factor μ in λ = μl/i: 1, 0.5, 2 and 0.7 in the table's order.
    float factor;
    Support::Kind bottom, top;
    // fixed-free draws its top as a Pin kind with freeTop set.
    bool freeTop;
};
// pick(4) draws an index into this table.
constexpr std::array<EndSupports, 4> kEnds{{
    {"两端铰支", "pinnedPinned", 1, Support::Pin, Support::Pin, false},
    {"两端固定", "fixedFixed", 0.5f, Support::Fixed, Support::Fixed, false},
    {"一端固定一端自由", "fixedFree", 2, Support::Fixed, Support::Pin, true},
    {"一端固定一端铰支", "fixedPinned", 0.7f, Support::Fixed, Support::Pin, false},
}};
// Q235 steel as the textbooks give it.
constexpr column::Material kQ235{200, 304, 1.12, 235};
// σp, from which λp is found; the statement lists it among the data.
constexpr double kQ235Proportional = 200;

bool drawColumn(VariantRng& r, Exercise& e, column::Shape shape) {
    const EndSupports& ends = kEnds[static_cast<std::size_t>(r.pick(4))];
    const double l = r.stepped(0.5, 0.1, 25);
    double first = 0, second = 0; // mm
    std::string size;
    if (shape == column::Shape::Circle) {
        first = r.stepped(20, 5, 12);
        size = datum("D", first, "mm");
    } else {
        first = r.stepped(20, 5, 8);
        // h is b plus a stepped increment, so it differs from b.
        second = first + r.stepped(10, 10, 4);
        // b and h would read as the material's constants: the section as b×h.
        size = "b×h = " + num(first) + "×" + num(second) + " mm";
    }
    // The sizes are passed in metres.
    const column::Section section =
        column::section(shape, l, ends.factor, first / kKilo, second / kKilo);
    const float lambdaP = column::proportionalSlenderness(kQ235.modulus, kQ235Proportional);
    const float lambdaS = column::yieldSlenderness(kQ235.a, kQ235.yieldLimit, kQ235.b);
    const double lambda = section.slenderness;
    // Clear of the regime boundaries, so that the type of rod is not a matter of rounding.
    if (std::fabs(lambda - lambdaP) < 1 || std::fabs(lambda - lambdaS) < 1) return false;
    const column::Formula formula = column::formulaFor(section.slenderness, lambdaP, lambdaS);
    const double pcr = column::criticalLoad(formula, kQ235, section, l, ends.factor);
    e.demands.slenderness = lambda;
    e.demands.stress = column::criticalStress(formula, lambda, kQ235);
    describe(e,
             shape == column::Shape::Circle ? "图示圆截面压杆，材料为Q235钢，求柔度、λp和临界压力。"
                                            : "图示矩形截面压杆，材料为Q235钢，求柔度、临界应力和临界压力。",
             {ends.name, datum("l", l, "m"), size, datum("E", kQ235.modulus, "GPa"),
              datum("σp", kQ235Proportional, "MPa"), datum("σs", kQ235.yieldLimit, "MPa"),
              datum("a", kQ235.a, "MPa"), datum("b", kQ235.b, "MPa")});
    ask(e, "λ", "", lambda, kHintSlenderness);
    // The circle asks λp and the rectangle asks σcr, so each column exercise asks three values.
    if (shape == column::Shape::Circle)
        ask(e, "λp", "", lambdaP, kHintLimit);
    else
        ask(e, "σcr", "MPa", column::criticalStress(formula, lambda, kQ235), kHintCriticalStress);
    ask(e, "Pcr", "kN", pcr / kKilo, kHintCriticalLoad);
    e.figure.kind = Figure::Column;
    e.figure.length = l;
    e.figure.bottom = ends.bottom;
    e.figure.top = ends.top;
    e.figure.freeTop = ends.freeTop;
    e.figure.inset = shape == column::Shape::Circle
                         ? Inset{Inset::Circle, {first}, {"D=" + num(first)}}
                         : Inset{Inset::Rectangle,
                                 {first, second},
                                 {"b×h=" + num(first) + "×" + num(second)}};
    e.solution = [check = ColumnCheck{ends.name, ends.factor, l, shape, first / kKilo,
                                      second / kKilo, kQ235, kQ235Proportional, {}}] {
        return columnSolution(check);
    };
    CalculatorInputs& in = e.calculator.calculators["column"];
    in = {{"ends", ends.key},
          {"section", shape == column::Shape::Circle ? "circle" : "rectangle"},
          {"length", typed(l)},
          {"E", typed(kQ235.modulus)},
          {"a", typed(kQ235.a)},
          {"b", typed(kQ235.b)},
          {"proportionalLimit", typed(kQ235Proportional)},
          {"yieldLimit", typed(kQ235.yieldLimit)},
          {"size1", typed(first / kKilo)}};
    if (shape != column::Shape::Circle) in["size2"] = typed(second / kKilo);
    e.calculator.windows = {{"column"}};
    return true;
}

// ---------------------------------------------------------------- indeterminate beams

Problem indeterminateCalculator(const IndeterminateBeam& beam) {
    // Indexed by the Restraint value, so this order must match the enum's order.
    static constexpr std::array<const char*, 4> kRestraints{"fixedPinned", "pinnedFixed",
                                                            "fixedFixed", "continuous"};
    Problem p;
    const MemberLoads& loads = beam.loads;
    CalculatorInputs& in = p.calculators["indeterminate"];
    in = {{"support", kRestraints[static_cast<std::size_t>(beam.restraint)]},
          {"l1", typed(beam.l1)},
          {"pointCount", countOf(loads.forces.size())},
          {"distributedCount", countOf(loads.stretches.size())},
          {"coupleCount", countOf(loads.couples.size())}};
    if (beam.restraint == Restraint::Continuous) in["l2"] = typed(beam.l2);
    cjlModule& c = p.cjl;
    putRows(c.cjlLoadTab, forceRows(loads.forces));
    putRows(c.cjlDistTab, stretchRows(loads.stretches));
    putRows(c.cjlCoupleTab, coupleRows(loads.couples));
    c.cjlLoadSet = !loads.forces.empty();
    c.cjlDistSet = !loads.stretches.empty();
    c.cjlCoupleSet = !loads.couples.empty();
    p.windows = {{"indeterminate"}};
    return p;
}

bool proppedCantilever(VariantRng& r, Exercise& e) {
    const double l = r.stepped(3, 0.5, 6);
    const double c = r.stepped(1, 0.5, static_cast<int>((l - 2) / 0.5));
    IndeterminateBeam beam{Restraint::FixedPinned, l, 0, {}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 18), 0, l}};
    beam.loads.forces = {{kiloNewtons(r, 5, 25), c}};
    const auto s = solveForceMethod(beam);
    // The two reactions are read as A, then B: the fixed end with its couple, then the roller.
    if (!s || s->reactions.size() != 2) return false;
    describe(e, "图示超静定梁左端固定，右端为可动铰支座，求支座反力和最大弯矩。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"),
              datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("l", l, "m"),
              datum("AC", c, "m")},
             kBeamConvention);
    ask(e, "RB", "kN", s->reactions[1].force / kKilo, kHintRedundant);
    ask(e, "RA", "kN", s->reactions[0].force / kKilo, kHintAfterRedundant);
    ask(e, "MA", "kN·m", s->reactions[0].couple / kKilo, kHintAfterRedundant);
    ask(e, "Mmax", "kN·m", magnitude(s->analysis.momentRange) / kKilo, kHintMoment);
    // The figure is the left cantilever's drawing with a roller added at B.
    BeamModel drawn{BeamKind::LeftFixed, l, 0, 0, beam.loads};
    e.figure = beamFigure(drawn, {"F", "q"}, {{0, "A"}, {c, "C"}, {l, "B"}});
    e.figure.supports.push_back({Support::Roller, l});
    e.solution = [beam] { return indeterminateSolution(beam); };
    e.calculator = indeterminateCalculator(beam);
    return true;
}

bool continuousBeam(VariantRng& r, Exercise& e) {
    const double l1 = r.stepped(2, 0.5, 6), l2 = r.stepped(2, 0.5, 6);
    IndeterminateBeam beam{Restraint::Continuous, l1, l2, {}};
    beam.loads.stretches = {{kiloNewtons(r, 2, 18), 0, l1}};
    // F acts at the middle of the right span, the point D of the figure.
    beam.loads.forces = {{kiloNewtons(r, 5, 25), l1 + l2 / 2}};
    const auto s = solveForceMethod(beam);
    if (!s || s->reactions.size() != 3) return false;
    const double scale = magnitude(s->analysis.shearRange);
    // Each of the three reactions must stand out against the largest shear.
    for (const SupportReaction& reaction : s->reactions)
        if (negligible(reaction.force, scale)) return false;
    describe(e, "图示两跨连续梁，左跨受均布载荷作用，右跨中点受集中力作用，求支座反力和最大弯矩。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"),
              datum("F", beam.loads.forces[0].p / kKilo, "kN"), datum("AB", l1, "m"),
              datum("BC", l2, "m")},
             kBeamConvention);
    ask(e, "RA", "kN", s->reactions[0].force / kKilo, kHintAfterRedundant);
    ask(e, "RB", "kN", s->reactions[1].force / kKilo, kHintRedundant);
    ask(e, "RC", "kN", s->reactions[2].force / kKilo, kHintAfterRedundant);
    ask(e, "Mmax", "kN·m", magnitude(s->analysis.momentRange) / kKilo, kHintMoment);
    // Drawn as a beam pinned at A with a roller at B; the roller at C is pushed after.
    BeamModel drawn{BeamKind::Overhanging, l1 + l2, 0, l1, beam.loads};
    e.figure = beamFigure(drawn, {"F", "q"}, {{0, "A"}, {l1, "B"}, {l1 + l2 / 2, "D"}, {l1 + l2, "C"}});
    e.figure.supports.push_back({Support::Roller, l1 + l2});
    e.solution = [beam] { return indeterminateSolution(beam); };
    e.calculator = indeterminateCalculator(beam);
    return true;
}

// ---------------------------------------------------------------- stress state

bool drawPlaneStress(VariantRng& r, Exercise& e, stress::PlaneStress& s, const char* sentence,
                     StressCheck::Scope scope) {
    s = {r.stepped(-100, 10, 20), r.stepped(-100, 10, 20), r.stepped(-80, 10, 16)};
    // τx = 0 would make x and y principal already, and σx = σy leaves the direction formula's
    // denominator zero; the values are stepped, so exact comparison suffices.
    if (s.tx == 0 || s.sx == s.sy) return false;
    describe(e, sentence,
             {datum("σx", s.sx, "MPa"), datum("σy", s.sy, "MPa"), datum("τx", s.tx, "MPa")},
             "正应力以拉为正，切应力以使单元体顺时针转动者为正。");
    e.figure.kind = Figure::Element;
    e.figure.sx = s.sx;
    e.figure.sy = s.sy;
    e.figure.tx = s.tx;
    e.solution = [s, scope] { return stressSolution({s, 0, 0.3, std::nullopt, scope}); };
    e.calculator.calculators["stress"] = {{"sigmaX", typed(s.sx)}, {"sigmaY", typed(s.sy)},
                                          {"tauX", typed(s.tx)},   {"alpha", "0"},
                                          {"mu", "0.3"}};
    e.calculator.windows = {{"stress"}};
    return true;
}

bool principalStresses(VariantRng& r, Exercise& e) {
    stress::PlaneStress s;
    if (!drawPlaneStress(r, e, s, "图示单元体处于平面应力状态，求主应力、主方向和最大切应力。",
                         StressCheck::Scope::Principal))
        return false;
    const stress::Principal p = stress::principal(s);
    // Principal stresses negligible beside τmax are refused.
    if (negligible(p.s1, p.tauMax) || negligible(p.s3, p.tauMax)) return false;
    // 2τmax equals σ1 − σ3, the third-theory stress.
    e.demands.stress = 2 * p.tauMax;
    ask(e, "σ1", "MPa", p.s1, kHintPrincipal);
    ask(e, "σ3", "MPa", p.s3, kHintPrincipal);
    ask(e, "α0", "°", p.alpha0, kHintDirection);
    // Marks α0, the last asked value, as a direction for judging.
    e.asked.back().direction = true;
    e.statement.emplace_back(
        "α0为x轴到σ1方向的夹角，逆时针为正，取−90° < α0 ≤ 90°（相差180°的方向同为正确）。");
    ask(e, "τmax", "MPa", p.tauMax, kHintTauMax);
    return true;
}

bool strengthTheories(VariantRng& r, Exercise& e) {
    stress::PlaneStress s;
    if (!drawPlaneStress(r, e, s, "图示单元体处于平面应力状态，求主应力和第三、第四强度理论的相当应力。",
                         StressCheck::Scope::ThirdAndFourth))
        return false;
    const stress::Principal p = stress::principal(s);
    if (negligible(p.s1, p.tauMax) || negligible(p.s3, p.tauMax)) return false;
    // 0.3 is Poisson's ratio, as in the solution's inputs.
    const stress::Theories t = stress::theories(p, 0.3);
    e.demands.stress = t.r3;
    ask(e, "σ1", "MPa", p.s1, kHintPrincipal);
    ask(e, "σ3", "MPa", p.s3, kHintPrincipal);
    ask(e, "σr3", "MPa", t.r3, kHintThird);
    ask(e, "σr4", "MPa", t.r4, kHintFourth);
    // Indices 2 and 3 are σr3 and σr4 in asking order; their hints are replaced with the forms
    // written in principal stresses.
    e.asked[2].hint = "提示：第三强度理论：σr3 = σ1 − σ3";
    e.asked[3].hint = "提示：第四强度理论：σr4 = √(½[(σ1−σ2)² + (σ2−σ3)² + (σ3−σ1)²])";
    return true;
}

// ---------------------------------------------------------------- axial bars and joints

constexpr const char* kAxialConvention = "力和支座反力以沿杆轴向右为正，轴力和应力以拉为正。";

Problem axialCalculator(const AxialBar& bar) {
    // Indexed by the AxialSupport value, so the order must match the enum's order.
    static constexpr std::array<const char*, 4> kSupports{"fixedFree", "freeFixed", "fixedFixed",
                                                          "fixedGap"};
    Problem p;
    CalculatorInputs& in = p.calculators["axial"];
    in = {{"support", kSupports[static_cast<std::size_t>(bar.support)]},
          {"gap", typed(bar.gap)},
          {"segmentCount", countOf(bar.segments.size())},
          {"pointCount", countOf(bar.forces.size())},
          {"distributedCount", countOf(bar.stretches.size())}};
    // The temperature inputs are written only when there is a temperature change.
    if (bar.deltaT != 0) {
        in["deltaT"] = typed(bar.deltaT);
        in["alpha"] = typed(bar.alpha);
    }
    lyModule& l = p.ly;
    std::vector<std::vector<double>> segments, forces, stretches;
    for (const BarSegment& s : bar.segments)
        segments.push_back({s.length, s.area, s.modulus});
    for (const AxialForce& f : bar.forces)
        forces.push_back({f.force, f.x});
    for (const AxialStretch& d : bar.stretches)
        stretches.push_back({d.intensity, d.start, d.length});
    putRows(l.lySegTab, segments);
    putRows(l.lyLoadTab, forces);
    putRows(l.lyDistTab, stretches);
    l.lySegSet = true;
    l.lyLoadSet = !forces.empty();
    l.lyDistSet = !stretches.empty();
    p.windows = {{"axial"}};
    return p;
}

void barFigure(Exercise& e, const AxialBar& bar, std::vector<std::string> labels) {
    e.figure.kind = Figure::Sketch;
    // The sketch lambda keeps copies of the bar and the labels, so the picture can be redrawn
    // later.
    e.figure.sketch = [bar, labels = std::move(labels)](PictureBox& p) {
        drawBarFigure(p, bar, labels, "p");
    };
    e.solution = [bar] { return axialSolution(bar, 0, 0); };
    e.calculator = axialCalculator(bar);
}

// A bar fixed at its left end: 200 GPa steel, a thick segment then one of half its area, a
// force to the right at the step and one to the left at the free end.
bool axialStepped(VariantRng& r, Exercise& e) {
    const double l1 = r.stepped(0.5, 0.1, 10), l2 = r.stepped(0.5, 0.1, 10);
    const double a1 = r.stepped(400, 100, 6), a2 = a1 / 2;
    const double f1 = kiloNewtons(r, 20, 40), f2 = kiloNewtons(r, 10, 30);
    // Two 200 GPa segments (length, area in mm², E), F1 to the right at the step and −F2 at the
    // free end.
    const AxialBar bar{AxialSupport::FixedFree,
                       {{l1, a1, 200}, {l2, a2, 200}},
                       {{f1, l1}, {-f2, l1 + l2}},
                       {}};
    const auto s = solveBar(bar);
    // F1 = F2 would leave AB with zero axial force, and an elongation negligible beside 1 mm is
    // refused.
    if (!s || negligible(f1 - f2, f1) || negligible(s->elongation, 1)) return false;
    double largest = 0;
    for (const BarSegmentResult& segment : s->segments)
        largest = std::max(largest, std::fabs(segment.stress));
    // Draws whose stress exceeds 300 MPa are refused.
    if (largest > 300) return false;
    describe(e, "图示阶梯杆左端固定，在截面B受向右的轴向力F1，在自由端C受向左的轴向力F2，求AB段的轴力、杆的最大正应力和杆的总伸长。",
             {datum("F1", f1 / kKilo, "kN"), datum("F2", f2 / kKilo, "kN"),
              datum("A1", a1, "mm²"), datum("A2", a2, "mm²"), datum("l1", l1, "m"),
              datum("l2", l2, "m"), datum("E", 200, "GPa")},
             kAxialConvention);
    // The axial force just right of A is AB's force.
    ask(e, "N1", "kN", s->sections[0].nRight / kKilo, kHintAxialForce);
    ask(e, "|σ|max", "MPa", largest, kHintAxialStress);
    e.demands.stress = largest;
    ask(e, "Δl", "mm", s->elongation, kHintElongation);
    barFigure(e, bar, {"F1", "F2"});
    return true;
}

// A steel bar fixed at both ends, heated, with a force at its step.
bool axialHeated(VariantRng& r, Exercise& e) {
    const double l1 = r.stepped(0.4, 0.1, 8), l2 = r.stepped(0.4, 0.1, 8);
    const double a1 = r.stepped(400, 100, 6), a2 = r.stepped(200, 50, 4);
    const double f = kiloNewtons(r, 10, 20), dt = r.stepped(20, 5, 4);
    const AxialBar bar{AxialSupport::FixedFixed,
                       {{l1, a1, 200}, {l2, a2, 200}},
                       {{f, l1}},
                       {},
                       0,
                       dt,
                       1.2e-5};
    const auto s = solveBar(bar);
    if (!s || s->reactions.size() != 2) return false;
    const double s1 = s->segments[0].stress, s2 = s->segments[1].stress;
    // The stresses are checked against 1 MPa and 300 MPa, and RA against F.
    if (negligible(s->reactions[0].force, f) || negligible(s1, 1) || negligible(s2, 1) ||
        std::fabs(s1) > 300 || std::fabs(s2) > 300)
        return false;
    describe(e, "图示阶梯杆两端固定，在截面C受向右的轴向力F，同时温度升高ΔT，求左端支座反力RA和两段的正应力。",
             {datum("F", f / kKilo, "kN"), datum("ΔT", dt, "°C"), datum("α", 1.2e-5, "1/°C"),
              datum("A1", a1, "mm²"), datum("A2", a2, "mm²"), datum("l1", l1, "m"),
              datum("l2", l2, "m"), datum("E", 200, "GPa")},
             kAxialConvention);
    ask(e, "RA", "kN", s->reactions[0].force / kKilo, kHintAxialCompatibility);
    ask(e, "σ1", "MPa", s1, kHintAxialAfterRedundant);
    ask(e, "σ2", "MPa", s2, kHintAxialAfterRedundant);
    e.demands.stress = std::max(std::fabs(s1), std::fabs(s2));
    barFigure(e, bar, {"F"});
    return true;
}

// Two plates lapped (single shear) or a plate between two cover plates (double shear), joined
// by n bolts in rows of k.
bool boltedJoint(VariantRng& r, Exercise& e) {
    // r.between draws the bolt count n, the holes per row k and the shear planes.
    const double n = r.between(2, 6), k = r.between(1, 2), planes = r.between(1, 2);
    const double d = r.stepped(16, 2, 5), t = r.stepped(8, 2, 4);
    const double b = r.stepped(100, 20, 7), f = kiloNewtons(r, 40, 120);
    // t is given twice, as the bolt-bearing thickness and as the plate's, like tPlate below.
    const Joint joint{f, n, planes, d, t, b, k, t};
    const auto s = jointStresses(joint);
    // Refused when the net plate width b − k·d is under 40 mm or any stress exceeds 300 MPa.
    if (!s || b - k * d < 40 || s->shear > 300 || s->bearing > 300 || s->net > 300) return false;
    describe(e,
             planes == 2 ? "图示拉板用n个螺栓与两块盖板连接（双剪），危险截面上有k个螺栓孔，求螺栓的切应力、挤压应力和板的净截面拉应力。"
                         : "图示两块拉板用n个螺栓搭接（单剪），危险截面上有k个螺栓孔，求螺栓的切应力、挤压应力和板的净截面拉应力。",
             {datum("F", f / kKilo, "kN"), datum("n", n, ""), datum("k", k, ""),
              datum("d", d, "mm"), datum("t", t, "mm"), datum("b", b, "mm")});
    ask(e, "τ", "MPa", s->shear, kHintBoltShear);
    ask(e, "σbs", "MPa", s->bearing, kHintBearing);
    ask(e, "σ", "MPa", s->net, kHintNetSection);
    e.demands.stress = std::max({s->shear, s->bearing, s->net});
    e.figure.kind = Figure::Sketch;
    e.figure.sketch = [joint](PictureBox& p) { drawJointFigure(p, joint); };
    e.solution = [joint] { return jointSolution(joint, {0, 0, 0}); };
    e.calculator.calculators["connection"] = {
        {"F", typed(f)},     {"n", typed(n)},        {"planes", typed(planes)},
        {"d", typed(d)},     {"t", typed(t)},        {"b", typed(b)},
        {"rowBolts", typed(k)}, {"tPlate", typed(t)}};
    e.calculator.windows = {{"connection"}};
    return true;
}

// ---------------------------------------------------------------- section properties

// The section-properties calculator with the parts, to be computed.
Problem sectionPropertiesCalculator(const std::vector<SectionPart>& parts) {
    Problem p;
    p.calculators["section"] = {{"partCount", countOf(parts.size())}};
    std::vector<std::vector<double>> rows;
    for (const SectionPart& part : parts) {
        const auto row = rowOfPart(part);
        rows.emplace_back(row.begin(), row.end());
    }
    putRows(p.jm.jmPartTab, rows);
    p.jm.jmPartSet = true;
    p.windows = {{"section"}};
    return p;
}

void sectionSketch(Exercise& e, const std::vector<SectionPart>& parts, OutlinePoint origin,
                   std::vector<SectionLabel> labels) {
    e.figure.kind = Figure::Sketch;
    e.figure.sketch = [parts, origin, labels = std::move(labels)](PictureBox& p) {
        drawSectionFigure(p, parts, origin, labels);
    };
}

// A T of a flange on a web, y measured from the bottom edge.
bool builtUpTee(VariantRng& r, Exercise& e) {
    const double b1 = r.stepped(100, 20, 6), t1 = r.stepped(10, 5, 5);
    const double t2 = r.stepped(10, 5, 5), h2 = r.stepped(100, 20, 6);
    // The flange is centred at h2 + t1/2 and the web at h2/2, both measured from the bottom edge.
    // For example, t1 = 10 and h2 = 100 put the flange at 105.
    const std::vector<SectionPart> parts{
        {PartShape::Rectangle, b1, t1, 0, nullptr, h2 + t1 / 2, 0, 0, false, false},
        {PartShape::Rectangle, t2, h2, 0, nullptr, h2 / 2, 0, 0, false, false}};
    const SectionOutcome outcome = sectionProperties(parts);
    if (!outcome.properties) return false;
    const SectionProperties& s = *outcome.properties;
    describe(e, "图示T形截面由翼缘和腹板两块矩形组成，求：形心位置yc，惯性矩Iz，抗弯截面系数Wz。",
             {datum("b1", b1, "mm"), datum("t1", t1, "mm"), datum("t2", t2, "mm"),
              datum("h2", h2, "mm")},
             "yc自截面下边缘量起；z轴为过形心的水平轴，Wz取离z轴最远的边缘。");
    ask(e, "yc", "mm", s.yc, kHintCentroid);
    ask(e, "Iz", "cm⁴", s.Iz / 1e4, kHintInertia);
    ask(e, "Wz", "cm³", s.Wz / 1e3, kHintFarFibre);
    // The label positions are offsets in mm from the centroid axes.
    const double top = h2 + t1;
    // The axes through the centroid, as the textbook draws the axis z it asks about.
    sectionSketch(e, parts, {0, s.yc},
                  {{-b1 / 2, top + 0.12 * top, "b1=" + num(b1)},
                   {b1 / 2 + 4, top, "t1=" + num(t1)},
                   {t2 / 2 + 4, h2 / 3, "h2=" + num(h2)},
                   {t2 / 2 + 4, -0.04 * top, "t2=" + num(t2)}});
    e.solution = [parts, s] { return propertiesSolution(parts, s); };
    e.calculator = sectionPropertiesCalculator(parts);
    return true;
}

// A beam on two supports under a uniform load, of the lightest I-beam that passes. A draw where
// the chosen beam is stressed to within 1 % of [σ], or where [τ] and not [σ] decides, is not a
// textbook's.
bool ibeamSelect(VariantRng& r, Exercise& e) {
    const double l = r.stepped(3, 0.5, 11);
    const double allowed = r.pick(2) == 0 ? 160 : 170, allowedShear = 100;
    BeamModel beam{BeamKind::Overhanging, l, 0, l, {}};
    beam.loads.stretches = {{kiloNewtons(r, 5, 26), 0, l}};
    const auto x = extremesOf(beam);
    if (!x) return false;
    const auto chosen = section::lightestIBeam(x->moment, x->shear, allowed, allowedShear);
    const auto bySigma = section::lightestIBeam(x->moment, 0, allowed, allowedShear);
    // lightestIBeam is run with the real shear and then with zero shear; the same profile means σ
    // decides. A σ above 99 % of [σ] is refused; for example, [σ] = 160 refuses anything above
    // 158.4 MPa.
    if (!chosen || !bySigma || chosen->profile != bySigma->profile ||
        chosen->sigma > 0.99 * allowed)
        return false;
    e.demands.stress = std::max(chosen->sigma, chosen->tau);
    describe(e, "图示简支梁受均布载荷作用，采用热轧工字钢，按强度条件选择最轻的工字钢型号，求所需的抗弯截面系数W、所选工字钢的Wx及其最大正应力。",
             {datum("q", beam.loads.stretches[0].w / kKilo, "kN/m"), datum("l", l, "m"),
              datum("[σ]", allowed, "MPa"), datum("[τ]", allowedShear, "MPa")});
    ask(e, "Mmax", "kN·m", x->moment / kKilo, kHintMoment);
    // N·m divided by MPa is 1e-6 m³, that is 1 cm³, so the quotient is already in cm³.
    ask(e, "W", "cm³", x->moment / allowed, kHintRequiredModulus);
    // Converts mm³ to cm³ by dividing by 1e3.
    ask(e, "Wx", "cm³", chosen->profile->Wx / 1e3, kHintTableModulus);
    ask(e, "σmax", "MPa", chosen->sigma, kHintProfileStress);
    e.figure = beamFigure(beam, {"q"}, {{0, "A"}, {l, "B"}});
    SectionCheck check = sectionCheck(SectionShape::Profile, {}, *x);
    check.allowed = {allowed, allowed, allowedShear};
    check.judged = true;
    check.profile = chosen->profile;
    e.solution = [check, allowed, designation = chosen->profile->designation] {
        Document d;
        d.paragraph("由正应力强度条件，W ≥ Mmax/[σ] = " + num(check.moment) + " N·m / " +
                    num(allowed) + " MPa = " + num(check.moment / allowed) +
                    " cm³；查GB/T 706型钢表，Wx不小于W的最轻工字钢为" + designation +
                    "，再校核其正应力和切应力。");
        const Document rest = sectionCheckSolution(check);
        d.blocks.insert(d.blocks.end(), rest.blocks.begin(), rest.blocks.end());
        return d;
    };
    e.calculator = sectionCalculator(beam, {{"shape", "profile"},
                                            {"allowedTension", typed(allowed)},
                                            {"allowedCompression", typed(allowed)},
                                            {"allowedShear", typed(allowedShear)}});
    return true;
}

// Two channels back to back at a gap c, flanges outward: a Q235 column.
bool channelColumn(VariantRng& r, Exercise& e) {
    static constexpr std::array<const char*, 6> kChannels{"[10", "[12.6", "[14a",
                                                          "[16a", "[18a", "[20a"};
    // findProfile may return null; that check comes after the draws of ends, l and gap.
    const Profile* channel = findProfile(kChannels[static_cast<std::size_t>(r.pick(6))]);
    const EndSupports& ends = kEnds[static_cast<std::size_t>(r.pick(4))];
    const double l = r.stepped(2, 0.5, 13), gap = r.stepped(0, 10, 11);
    if (!channel) return false;
    // Each channel is offset from the y axis by half the gap plus cz, one on each side.
    const double at = gap / 2 + channel->cz;
    // The second part is mirrored (the true flag), placing the backs of the two channels toward
    // each other.
    const std::vector<SectionPart> parts{
        {PartShape::Profile, 0, 0, 0, channel, 0, at, 0, false, false},
        {PartShape::Profile, 0, 0, 0, channel, 0, -at, 0, true, false}};
    const SectionOutcome outcome = sectionProperties(parts);
    if (!outcome.properties) return false;
    const SectionProperties& s = *outcome.properties;
    // Which axis the column buckles about must not be a matter of rounding.
    if (std::fabs(s.Iz - s.Iy) < 0.02 * std::max(s.Iz, s.Iy)) return false;
    // The column buckles about the axis of the smaller radius of gyration.
    const double radius = std::min(s.iz, s.iy);
    // For a profile, the area in m² and the radius in m stand in the place of the two side
    // lengths.
    const column::Section section =
        column::section(column::Shape::Profile, l, ends.factor, s.A / 1e6, radius / kKilo);
    const float lambdaP = column::proportionalSlenderness(kQ235.modulus, kQ235Proportional);
    const float lambdaS = column::yieldSlenderness(kQ235.a, kQ235.yieldLimit, kQ235.b);
    const double lambda = section.slenderness;
    if (std::fabs(lambda - lambdaP) < 1 || std::fabs(lambda - lambdaS) < 1) return false;
    const column::Formula formula = column::formulaFor(lambda, lambdaP, lambdaS);
    const double pcr = column::criticalLoad(formula, kQ235, section, l, ends.factor);
    e.demands.slenderness = lambda;
    e.demands.stress = column::criticalStress(formula, lambda, kQ235);
    // The designation loses its first character, the leading bracket.
    const std::string name = channel->designation.substr(1);
    describe(e, ("图示压杆由两根" + name + "号槽钢背对背组成，两腹板间距为c，材料为Q235钢，求组合截面的面积A、惯性矩Iz、Iy、压杆的柔度λ、临界压力Pcr。").c_str(),
             {ends.name, datum("l", l, "m"), datum("c", gap, "mm"), datum("E", kQ235.modulus, "GPa"),
              datum("σp", kQ235Proportional, "MPa"), datum("σs", kQ235.yieldLimit, "MPa"),
              datum("a", kQ235.a, "MPa"), datum("b", kQ235.b, "MPa")},
             "z轴、y轴为组合截面的形心主轴，z轴平行于腹板的法线。");
    // Converts mm² to cm² by dividing by 100.
    ask(e, "A", "cm²", s.A / 100, kHintBuiltArea);
    ask(e, "Iz", "cm⁴", s.Iz / 1e4, kHintInertia);
    ask(e, "Iy", "cm⁴", s.Iy / 1e4, kHintBuiltInertia);
    ask(e, "λ", "", lambda, kHintSlenderness);
    ask(e, "Pcr", "kN", pcr / kKilo, kHintCriticalLoad);
    const double half = at + channel->b;
    sectionSketch(e, parts, {0, 0},
                  {{-gap / 2 - 2, -channel->h / 2 - 0.12 * channel->h, "c=" + num(gap)},
                   {half, channel->h / 2, channel->designation},
                   {-half, channel->h / 2, channel->designation}});
    e.solution = [parts, s,
                  check = ColumnCheck{ends.name, ends.factor, l, column::Shape::Profile, s.A / 1e6,
                                      radius / kKilo, kQ235, kQ235Proportional, ""}] {
        Document d = propertiesSolution(parts, s);
        const Document column = columnSolution(check);
        d.blocks.insert(d.blocks.end(), column.blocks.begin(), column.blocks.end());
        return d;
    };
    // The calculator shows only the section properties, not the column check.
    e.calculator = sectionPropertiesCalculator(parts);
    return true;
}

} // namespace

// Built once, on the first call. Its order is the combo's order, and each key is the name a saved
// record refers to.
const std::vector<Template>& templates() {
    static const std::vector<Template> kTemplates{
        {"torque-couples", kTorsion, "外力偶作用下的扭矩", torqueCouples},
        {"torque-powers", kTorsion, "由功率求外力偶矩和扭矩", torquePowers},
        {"shaft-check", kTorsion, "阶梯轴的强度与刚度", shaftCheck},
        {"twist-angle", kTorsion, "阶梯轴的扭转角", twistAngle},
        {"hollow-shaft", kTorsion, "空心轴的强度与刚度", hollowShaft},
        {"cantilever-left", kBending, "悬臂梁：集中力与均布载荷", cantileverLeft},
        {"cantilever-right", kBending, "悬臂梁：集中力与力偶", cantileverRight},
        {"overhang-forces", kBending, "外伸梁：集中力", overhangForces},
        {"overhang-distributed", kBending, "外伸梁：均布载荷", overhangDistributed},
        {"simple-couple", kBending, "简支梁：均布载荷与力偶", simpleCouple},
        {"two-overhangs", kBending, "两端外伸梁", twoOverhangs},
        {"rectangle-stresses", kStresses, "矩形截面梁的正应力和切应力", rectangleStresses},
        {"i-stresses", kStresses, "工字形截面梁的正应力和切应力", iStresses},
        {"t-stresses", kStresses, "T形截面梁的拉应力和压应力", tStresses},
        {"circle-stresses", kStresses, "圆截面梁的正应力和切应力", circleStresses},
        {"cantilever-deflection", kDeflection, "悬臂梁的转角和挠度", cantileverDeflection},
        {"simple-deflection", kDeflection, "简支梁的最大挠度", simpleDeflection},
        {"combined-solid", kCombined, "弯扭组合：实心轴的相当应力", combinedSolid},
        {"combined-hollow", kCombined, "弯扭组合：空心轴危险点的应力", combinedHollow},
        {"column-circle", kStability, "圆截面压杆的临界压力",
         [](VariantRng& r, Exercise& e) { return drawColumn(r, e, column::Shape::Circle); }},
        {"column-rectangle", kStability, "矩形截面压杆的临界应力和临界压力",
         [](VariantRng& r, Exercise& e) { return drawColumn(r, e, column::Shape::Rectangle); }},
        {"propped-cantilever", kIndeterminate, "一端固定一端铰支的梁", proppedCantilever},
        {"continuous-beam", kIndeterminate, "两跨连续梁", continuousBeam},
        {"principal-stresses", kStressState, "主应力和主方向", principalStresses},
        {"strength-theories", kStressState, "强度理论的相当应力", strengthTheories},
        {"axial-stepped", kAxial, "阶梯杆的轴力、应力和变形", axialStepped},
        {"axial-heated", kAxial, "两端固定阶梯杆的温度应力", axialHeated},
        {"bolted-joint", kJoints, "螺栓连接的剪切与挤压", boltedJoint},
        {"built-up-tee", kSections, "T形截面的形心和惯性矩", builtUpTee},
        {"ibeam-select", kStresses, "选择工字钢型号", ibeamSelect},
        {"channel-column", kStability, "两根槽钢组成的压杆", channelColumn},
    };
    // Every template is a key, a chapter, a caption and a strategy returning false for a draw it
    // refuses.
    return kTemplates;
}

} // namespace dremlo::practice
