#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once unloaded, all that its globals hold would count as
// leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
