#pragma once

#include <random>

// Whole numbers drawn from a fixed seed, so that a failing run of random steps can be repeated.
class RandomPick
{
public:
    explicit RandomPick(unsigned nSeed) : m_random(nSeed) {}

    // One of 0 .. n - 1.
    int operator()(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    std::mt19937 m_random;
};
