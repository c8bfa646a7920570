#pragma once
// How the program's memory is kept between presses.

namespace dremlo {

// Keeps memory a press frees for the next press rather than handing it back to the system at
// once. A press on a full table builds functions of thousands of pieces, a few megabytes that
// the next press needs again; fetched afresh from the system each time, their pages cost a
// press on a full table about as much as its arithmetic. Call once, at the start of the run.
void keepFreedMemoryForReuse();

} // namespace dremlo
