// This library has no code of its own: CMakeLists.txt compiles the interface's catalogues
// (translations/*.ts) into it as Qt resources, and a static library needs a source to exist.
