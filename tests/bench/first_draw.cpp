// Prints what a fresh std::random_device draws first, as the game draws its seed, and then how many different
// numbers the next 16 draws give, as the profile's storage draws names for its files.

#include <iostream>
#include <random>
#include <set>

int main() {
    std::cout << std::random_device{}() << '\n';
    std::random_device later;
    std::set<unsigned int> drawn;
    for (int draw = 0; draw < 16; ++draw) drawn.insert(later());
    std::cout << drawn.size() << '\n';
}
