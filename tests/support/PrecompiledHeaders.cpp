// The precompiled headers the test binaries share are made for this otherwise empty file.
