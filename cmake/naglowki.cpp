// The translation unit that builds the shared precompiled headers
// (cmake/Kompilacja.cmake); it holds no code of its own.
