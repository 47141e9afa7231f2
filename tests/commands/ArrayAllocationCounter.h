#pragma once

// Live count of array allocations (operator new[] minus operator delete[]) in this test program.
long LiveArrayAllocations();
