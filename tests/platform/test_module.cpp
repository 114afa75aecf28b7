// A module for the loading tests: one entry point with a known answer.
extern "C" __attribute__((visibility("default"))) int oz_test_module_answer() { return 42; }
