# Code generation faults of the compiler that the build steps around, each found by a probe that
# runs what goes wrong.
include(CheckCXXSourceRuns)

# GCC 12 at -O2 and above turns two neighbouring narrowings of doubles to float and back
# ((double)(float)X, as the value parsers round a number to single precision) into one vector
# conversion pair, then folds that pair away as if it changed nothing: the numbers keep their
# double precision. Without the superword vectoriser the narrowing holds.
set(CMAKE_REQUIRED_FLAGS "-O2")
check_cxx_source_runs([[
  __attribute__((noinline)) double Read(int Index) { volatile double Values[] = { 0.1, 0.2 }; return Values[Index]; }
  struct FPair { double X, Y; };
  __attribute__((noinline)) void Narrow(FPair& Out) { const double A = Read(0), B = Read(1); Out = { (double)(float)A, (double)(float)B }; }
  int main() { FPair Pair; Narrow(Pair); return Pair.X == (double)0.1f && Pair.Y == (double)0.2f ? 0 : 1; }
]] KESTRIX_VECTORISED_NARROWING_HOLDS)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT KESTRIX_VECTORISED_NARROWING_HOLDS)
  add_compile_options(-fno-tree-slp-vectorize)
endif()
