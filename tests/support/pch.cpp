// Compiles the precompiled header that the test objects share.
