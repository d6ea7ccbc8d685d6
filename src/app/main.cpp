/*
 * Entry point: hands argc and argv to Init::Main and returns its result as the process's exit
 * code.
 */
#include "core/Init.h"

int main(int argc, char* argv[])
{
    return Init::Main(argc, argv);
}
