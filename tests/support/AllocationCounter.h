#pragma once

namespace karvelin::test {

// Every operator new of the program so far. Linking this library puts a
// counting operator new in place of the standard one, so a test or benchmark
// can tell whether a piece of work allocates (take the count before and after).
// Under a memory checker that brings its own allocator the count stays put.
long Allocations();

}  // namespace karvelin::test
