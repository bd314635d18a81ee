// Prints what a fresh std::random_device draws first, as the game draws its seed.

#include <iostream>
#include <random>

int main() {
    std::cout << std::random_device{}() << '\n';
}
