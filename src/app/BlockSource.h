#pragma once

#include <cstddef>

// Where the replaced operator new family takes its blocks. The program and the test programs
// each link exactly one definition: the program's asks for huge pages, the tests' can make
// memory run out on purpose. Returns null when no block is to be had; a block goes back with
// std::free.
void* AllocateBlock(std::size_t size) noexcept;
