#pragma once

// Makes the engine's basic shapes, once, under their engine paths: /Engine/BasicShapes/Cube,
// Plane, Sphere and Cylinder, each 100 units across and centred on its origin (the plane lies
// flat at Z = 0 and faces up).
void CreateBasicShapes();
