#pragma once
// Positions along a member as the student typed them. Adding typed decimals leaves binary
// residue (0.1 + 0.2 is 0.30000000000000004), so a position reached by a sum (a segment's end,
// a distributed load's end, a support at a + l) is the typed position it stands within
// kSameSection of the member's length of, and keeps the typed value: a couple typed at 0.3
// stands at the step between segments of 0.1, 0.2 and 0.3 m, not inside the second segment.
//
//   const std::vector<double> typed = typedPositions({couple.x, dist.start},
//                                                    {dist.start + dist.length}, length);
//   const std::vector<double> ends = segmentEnds(lengths, typed);  // 0, l1, l1 + l2, ...
//   segmentOf(ends, couple.x)                                      // the segment it acts in

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace dremlo {

// Two positions closer than this fraction of the member's length are one position.
inline constexpr double kSameSection = 1e-9;

// `reached` as typed: the first of `typed` within kSameSection·length of it, else `reached`
// itself. Pass the positions typed as they stand first, those reached by sums after them.
double positionAsTyped(double reached, std::span<const double> typed, double length);

// The positions a member's loads stand at, as typed: `typed` (a force's or couple's position,
// a distributed load's start), followed by each of `reached` (a distributed load's end) as
// typed against those before it. Non-finite values are left out.
std::vector<double> typedPositions(std::vector<double> typed, std::span<const double> reached,
                                   double length);

// The ends of segments laid end to end from 0, left to right: 0, then after each segment the
// running sum of the lengths, taken as typed against `typed` (typedPositions of the loads, and
// the member's typed length if it has one) within kSameSection of the sum of the lengths'
// magnitudes. Each sum goes on from the end taken, so 0.1, 0.2 and 0.3 m end at 0.1, 0.3 and
// 0.6 where loads stand at 0.3 and 0.6. lengths.size() + 1 values; lengths are taken as given
// (a caller that counts a negative length as 0 passes 0).
std::vector<double> segmentEnds(std::span<const double> lengths, std::span<const double> typed);

// The segment (0-based) a position falls in, decided against the ends from segmentEnds:
// segment i holds ends[i] <= x < ends[i + 1]; a position at a joint starts the segment right
// of it, and the right end belongs to the last segment. A position within kSameSection of the
// member's length of a joint is at the joint; segments of no length hold nothing. Nothing for
// a position off the member or a member of no length.
std::optional<std::size_t> segmentOf(std::span<const double> ends, double x);

} // namespace dremlo
