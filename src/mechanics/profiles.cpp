/*
 * Loads steel profile tables, held as text with a header row and comma-separated cells, into
 * Profile records on the first call to profiles(), turning the printed cm units into mm through
 * the decimal parsing. I-beams and channels go through flanged(), angles through angle(), which
 * derives the product of inertia from the principal moments. Lookups scan the one loaded list,
 * whose pointers stay valid for the program's run. An outline is a polygon of corners with fillet
 * radii; rounded() replaces the rounded corners by arcs before profileOutline moves the origin to
 * the centroid.
 */
#include "mechanics/profiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace dremlo {
namespace {

// An empty cell between two commas comes out as an empty string, which number() rejects.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        out.push_back(cell);
    return out;
}

// A cell times 10^power, read as the decimal it is ("137.92" and 4 give 1379200 exactly).
double number(const std::string& cell, int power = 0) {
    // Adding an exponent lets from_chars round the decimal once, where multiplying after parsing
    // would round twice. A cell with its own exponent or with spaces fails the parse or the end
    // check and throws.
    const std::string text = cell + "e" + std::to_string(power);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("a profile table cell that is not a number: " + cell);
    return value;
}

// A table file's rows as column name -> value, the designation apart.
struct Row {
    std::string designation;
    std::map<std::string, std::string> cells;
    // The cell as printed, times 10^power.
    double operator()(const std::string& column, int power = 0) const {
        const auto it = cells.find(column);
        if (it == cells.end()) throw std::runtime_error("a profile table lacks " + column);
        return number(it->second, power);
    }
};

std::vector<Row> rowsOf(const char* text) {
    std::stringstream in(text);
    std::vector<std::string> header;
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with # are skipped; the first other line is the header.
        if (line.empty() || line[0] == '#') continue;
        if (header.empty()) {
            header = cells(line);
            continue;
        }
        const auto values = cells(line);
        if (values.size() != header.size())
            throw std::runtime_error("a profile table row of the wrong width: " + line);
        // Column 0 is the designation whatever its header says; the other cells are keyed by
        // header name and kept as text.
        Row row{values[0], {}};
        for (std::size_t i = 1; i < values.size(); ++i) {
            number(values[i]); // a cell that is no number stops the program at its start
            row.cells[header[i]] = values[i];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The printed units in mm: cm, cm², cm³, cm⁴ as powers of ten.
constexpr int kCm = 1, kCm2 = 2, kCm3 = 3, kCm4 = 4;

Profile flanged(const Row& row, ProfileKind kind) {
    Profile p{};
    p.designation = row.designation;
    p.kind = kind;
    p.h = row("h");
    p.b = row("b");
    p.d = row("d");
    p.t = row("t");
    p.r = row("r");
    p.r1 = row("r1");
    p.mass = row("mass");
    p.A = row("A", kCm2);
    p.Ix = row("Ix", kCm4);
    p.Iy = row("Iy", kCm4);
    p.Wx = row("Wx", kCm3);
    p.Wy = row("Wy", kCm3);
    p.ix = row("ix", kCm);
    p.iy = row("iy", kCm);
    p.IxSx = kind == ProfileKind::IBeam ? row("IxSx", kCm) : 0;
    p.imin = std::min(p.ix, p.iy);
    // An I-beam is symmetric about its web, so its centroid lies at b/2; a channel's lies z0 from
    // its back. Both are symmetric top to bottom, so cy is h/2.
    p.cz = kind == ProfileKind::IBeam ? p.b / 2 : row("z0", kCm);
    p.cy = p.h / 2;
    // With Ixy 0 the x and y axes are principal, so the principal moments are the larger and
    // smaller of Ix and Iy.
    p.Imax = std::max(p.Ix, p.Iy);
    p.Imin = std::min(p.Ix, p.Iy);
    p.Ixy = 0;
    return p;
}

Profile angle(const Row& row, ProfileKind kind) {
    const bool equal = kind == ProfileKind::EqualAngle;
    Profile p{};
    p.designation = row.designation;
    p.kind = kind;
    // An equal angle's legs are both b; an unequal one's vertical leg is B. Both legs are d thick,
    // and r1 is taken as d/3.
    p.h = equal ? row("b") : row("B");
    p.b = row("b");
    p.d = p.t = row("d");
    p.r = row("r");
    p.r1 = p.d / 3;
    p.mass = row("mass");
    p.A = row("A", kCm2);
    p.Ix = row("Ix", kCm4);
    p.Wx = row("Wx", kCm3);
    p.ix = row("ix", kCm);
    if (equal) {
        p.Iy = p.Ix;
        p.Wy = p.Wx;
        p.iy = p.ix;
        p.cz = p.cy = row("z0", kCm);
        p.Imax = row("Ix0", kCm4);
        p.Imin = row("Iy0", kCm4);
        p.imin = row("iy0", kCm);
    } else {
        p.Iy = row("Iy", kCm4);
        p.Wy = row("Wy", kCm3);
        p.iy = row("iy", kCm);
        p.cz = row("x0", kCm);
        p.cy = row("y0", kCm);
        p.Imin = row("Iu", kCm4);
        p.imin = row("iu", kCm);
        // Ix + Iy equals Imax + Imin about perpendicular axes through the centroid, so the larger
        // principal moment follows from the smaller.
        p.Imax = p.Ix + p.Iy - p.Imin;
    }
    // From the invariants: the legs pointing up and right put the material where z·y < 0.
    const double radius = (p.Imax - p.Imin) / 2, half = (p.Ix - p.Iy) / 2;
    // On Mohr's circle radius² = half² + Ixy², so |Ixy| = sqrt(radius² - half²), floored at 0
    // against rounding; an equal angle with Ix0 = 200 and Iy0 = 50 has half = 0 and Ixy = -75.
    p.Ixy = -std::sqrt(std::max(0.0, radius * radius - half * half));
    return p;
}

std::vector<Profile> readTables() {
    const std::pair<const char*, ProfileKind> kFiles[] = {{"ibeams", ProfileKind::IBeam},
                                                          {"channels", ProfileKind::Channel},
                                                          {"equal_angles", ProfileKind::EqualAngle},
                                                          {"unequal_angles", ProfileKind::UnequalAngle}};
    std::vector<Profile> all;
    // Tables go in the order listed and rows in file order; a missing table throws.
    for (const auto& [name, kind] : kFiles) {
        const auto& texts = profileTableTexts();
        const auto it = std::find_if(texts.begin(), texts.end(), [name = name](const auto& t) {
            return std::string_view(t.name) == name;
        });
        if (it == texts.end()) throw std::runtime_error(std::string("no profile table ") + name);
        for (const Row& row : rowsOf(it->text))
            all.push_back(kind == ProfileKind::IBeam || kind == ProfileKind::Channel
                              ? flanged(row, kind)
                              : angle(row, kind));
    }
    return all;
}

// A polygon's corner and the radius that rounds it (0: sharp).
struct Corner {
    double z, y, radius;
};

// The corners with their fillets drawn as arcs of `steps` pieces.
std::vector<OutlinePoint> rounded(const std::vector<Corner>& corners, int steps) {
    std::vector<OutlinePoint> out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& c = corners[i];
        if (c.radius <= 0) {
            out.push_back({c.z, c.y});
            continue;
        }
        // The neighbours wrap round, so the first and last corners round against each other.
        const Corner& before = corners[(i + n - 1) % n];
        const Corner& after = corners[(i + 1) % n];
        auto unit = [&](const Corner& to) {
            const double dz = to.z - c.z, dy = to.y - c.y, length = std::hypot(dz, dy);
            return OutlinePoint{dz / length, dy / length};
        };
        const OutlinePoint u = unit(before), v = unit(after);
        // half is half the angle between the legs; the tangent points lie r/tan(half) along each
        // leg and the centre r/sin(half) along the bisector, so a right angle puts them r and r√2
        // from the corner.
        const double half = std::acos(std::clamp(u.z * v.z + u.y * v.y, -1.0, 1.0)) / 2;
        const double reach = c.radius / std::tan(half), toCentre = c.radius / std::sin(half);
        const OutlinePoint bisector{(u.z + v.z) / std::hypot(u.z + v.z, u.y + v.y),
                                    (u.y + v.y) / std::hypot(u.z + v.z, u.y + v.y)};
        const OutlinePoint centre{c.z + bisector.z * toCentre, c.y + bisector.y * toCentre};
        const OutlinePoint from{c.z + u.z * reach, c.y + u.y * reach};
        const OutlinePoint to{c.z + v.z * reach, c.y + v.y * reach};
        const double a0 = std::atan2(from.y - centre.y, from.z - centre.z);
        double sweep = std::atan2(to.y - centre.y, to.z - centre.z) - a0;
        // Bringing the sweep into [-π, π] makes the arc turn the short way, along the fillet.
        if (sweep > std::numbers::pi) sweep -= 2 * std::numbers::pi;
        if (sweep < -std::numbers::pi) sweep += 2 * std::numbers::pi;
        for (int k = 0; k <= steps; ++k) {
            const double a = a0 + sweep * k / steps;
            out.push_back({centre.z + c.radius * std::cos(a), centre.y + c.radius * std::sin(a)});
        }
    }
    return out;
}

// The corners counterclockwise from the foot at the back (z = 0, y = 0).
std::vector<Corner> corners(const Profile& p) {
    // The horizontal leg runs to z = b and the vertical to y = h, each d thick, with r1 at the
    // toes and r at the root.
    if (p.kind == ProfileKind::EqualAngle || p.kind == ProfileKind::UnequalAngle)
        return {{0, 0, 0},         {p.b, 0, 0},   {p.b, p.d, p.r1},
                {p.d, p.d, p.r},   {p.d, p.h, p.r1}, {0, p.h, 0}};
    // The flanges' inner faces slope 1:6 (I-beams) or 1:10 (channels); t is their thickness
    // halfway along the flange beyond the web.
    const bool ibeam = p.kind == ProfileKind::IBeam;
    const double slope = ibeam ? 1.0 / 6 : 1.0 / 10;
    const double webLeft = ibeam ? (p.b - p.d) / 2 : 0, webRight = webLeft + p.d;
    const double middle = (p.b + webRight) / 2; // of the right-hand flange
    // Thickness changes by slope per unit of distance from the flange's middle: b = 100, d = 6, t
    // = 9 puts the web at 47 to 53 and the middle at 76.5, so 9 ∓ 23.5/6 gives about 5.08 at the
    // toe and 12.92 at the root.
    const double atToe = p.t - (p.b - middle) * slope, atRoot = p.t + (middle - webRight) * slope;
    std::vector<Corner> right{{p.b, 0, 0},
                              {p.b, atToe, p.r1},
                              {webRight, atRoot, p.r},
                              {webRight, p.h - atRoot, p.r},
                              {p.b, p.h - atToe, p.r1},
                              {p.b, p.h, 0}};
    if (!ibeam) {
        right.push_back({0, p.h, 0});
        right.insert(right.begin(), {0, 0, 0});
        return right;
    }
    // Down the left side: the right half mirrored.
    std::vector<Corner> all = right;
    // The right half is walked backwards and mirrored about z = b/2, so the left side runs from
    // the top down to the foot.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        all.push_back({p.b - it->z, it->y, it->radius});
    return all;
}

} // namespace

const std::vector<Profile>& profiles() {
    static const std::vector<Profile> kProfiles = readTables();
    return kProfiles;
}

std::string normalDesignation(std::string_view designation) {
    std::string out;
    // x, X and * become the multiplication sign, spaces and tabs vanish, a leading i or l is
    // capitalised and later capitals are lowered: "l 50 X 5" gives "L50×5".
    for (std::size_t i = 0; i < designation.size(); ++i) {
        const char c = designation[i];
        if (c == ' ' || c == '\t') continue;
        if (c == 'x' || c == 'X' || c == '*') {
            out += "×";
            continue;
        }
        if (out.empty()) {
            out += static_cast<char>(c == 'i' ? 'I' : c == 'l' ? 'L' : c);
            continue;
        }
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

const Profile* findProfile(std::string_view designation) {
    const std::string wanted = normalDesignation(designation);
    // Stored designations are compared as read, not normalised, so a row matches only when the
    // table writes it in this form.
    for (const Profile& p : profiles())
        if (p.designation == wanted) return &p;
    return nullptr;
}

std::vector<const Profile*> profilesOf(ProfileKind kind, bool byMass) {
    std::vector<const Profile*> out;
    for (const Profile& p : profiles())
        if (p.kind == kind) out.push_back(&p);
    // stable_sort keeps table order among equal masses.
    if (byMass)
        std::stable_sort(out.begin(), out.end(),
                         [](const Profile* a, const Profile* b) { return a->mass < b->mass; });
    return out;
}

std::vector<OutlinePoint> profileOutline(const Profile& profile, int arcSteps) {
    // At least one step per arc, since rounded() divides each sweep by the count.
    std::vector<OutlinePoint> out = rounded(corners(profile), std::max(arcSteps, 1));
    for (OutlinePoint& point : out) {
        // The centroid, cz from the back and cy from the foot, becomes the origin.
        point.z -= profile.cz;
        point.y -= profile.cy;
    }
    return out;
}

} // namespace dremlo
