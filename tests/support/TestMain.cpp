// The main of every test program: the component classes of every library it links are known
// before the first case runs, as they are in the client.
#include <gtest/gtest.h>

#include "LinkedComponentClasses.h"

int main(int argc, char** argv) {
    RegisterLinkedComponentClasses();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
