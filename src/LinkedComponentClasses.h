#pragma once
// Registers the component classes of every library the program links, by the names scene and
// template files use. Every program calls it once at start-up, before the first scene or
// template is read: the client, the data checker, every test, benchmark and fuzz program. A
// library's classes are listed in its own ComponentClasses.cpp; the build writes this function
// for each program from the libraries it links (marzelle_program_components).
void RegisterLinkedComponentClasses();
