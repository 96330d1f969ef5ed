#include "app/application.h"

int main(int argc, char** argv) {
    return kelvane::run_application(argc, argv, kelvane::Instances::one_per_user);
}
