/*
 * GLSL sources for the mesh, sky and particle programs, each a vertex and fragment pair whose
 * outputs and inputs must agree in name and type. Attribute locations and uniform names are a
 * contract with the C++ code that feeds them. A mesh vertex is posed in model space first, then
 * moved into the world by the three matrix rows: a wheel of radius 0.5 that has driven 1 unit
 * turns by 2 radians. A vertex alpha above 0 keeps the vertex's own colour, with its alpha scaled
 * by the instance's; otherwise the instance colour applies.
 */
#pragma once

namespace frontend::shaders {

// Lit meshes: per-instance model matrix, colour and walk parameters; limbs
// marked in the vertex swing while walking and arms come forward while carrying.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aLimb; // side, pivot height, arm
layout(location = 4) in vec4 iRow0; // rows of the affine model matrix
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams; // emission, phase (wheels: distance), walk, carry (2: throw)
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out float vEmission;
void main() {
    vec3 p = aPosition;
    float walk = iParams.z;
    bool throwing = iParams.w > 1.5;
    if (aLimb.x > 1.5) {
        // A wheel: turned about its axle by the distance driven over its radius.
        float angle = iParams.y / max(aLimb.y, 0.01);
        float c = cos(angle), s = sin(angle);
        vec3 q = p - vec3(0.0, aLimb.y, aLimb.z);
        p = vec3(q.x, c * q.y - s * q.z, s * q.y + c * q.z) + vec3(0.0, aLimb.y, aLimb.z);
    } else if (walk > 0.0 || throwing) {
        if (aLimb.x != 0.0) {
            float angle = aLimb.x * sin(iParams.y) * 0.6 * walk;
            if (aLimb.z > 0.5 && throwing) {
                angle = -1.9 - 0.9 * sin(iParams.y); // both arms over the head and forward
            } else if (aLimb.z > 0.5 && iParams.w > 0.5) {
                angle = -1.25 + 0.05 * sin(iParams.y);
            }
            float c = cos(angle), s = sin(angle);
            vec3 q = p - vec3(0.0, aLimb.y, 0.0);
            p = vec3(q.x, c * q.y - s * q.z, s * q.y + c * q.z) + vec3(0.0, aLimb.y, 0.0);
        }
        p.y += abs(sin(iParams.y)) * 0.05 * walk;
    }
    vec4 local = vec4(p, 1.0);
    vec4 world = vec4(dot(iRow0, local), dot(iRow1, local), dot(iRow2, local), 1.0);
    vWorld = world.xyz;
    vColor = aColor.a > 0.0 ? vec4(aColor.rgb, aColor.a * iColor.a) : iColor;
    vEmission = iParams.x;
    gl_Position = uViewProjection * world;
}
)";

// Adds ambient and directional light, then emission, and fades the sum into the fog, so glowing
// parts fade too while alpha does not. The sky factor runs from 1.0 on faces pointing up through
// 0.75 on walls to 0.5 on faces pointing down. The contact factor rises from 0.7 at world height 0
// to 1.0 at height 0.5, which takes the ground to lie at 0. The fog factor f is 1 at the start of
// the range and 0 at its end; the lower bound of 0.001 prevents a division by zero when both are
// equal.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in float vEmission;
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    // Flat faces: the normal of the face under the pixel, from the slope of the
    // world position, turned towards the viewer (only front faces are drawn).
    // Vertices shared between faces then need no normals of their own, which
    // cuts vertex work three-fold on boxes.
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // Faces turned from the light and low parts near the ground read darker:
    // a cheap stand-in for shadows and ambient occlusion.
    float sky = 0.75 + 0.25 * n.y;
    float contact = mix(0.7, 1.0, clamp(vWorld.y * 2.0, 0.0, 1.0));
    vec3 color = vColor.rgb * (uAmbient * sky * contact + uLightColor * diffuse) + vColor.rgb * vEmission;
    if (uFog != 0) {
        float d = length(vWorld - uCameraPosition);
        float f = clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(uFogColor, color, f);
    }
    fragColor = vec4(color, vColor.a);
}
)";

// Sky: a full-screen triangle shaded by the height of the view ray, drawn after the
// opaque meshes on the far plane (depth test LEQUAL) so that covered pixels cost nothing.
// The view ray is linear across the screen, so it is computed per corner and interpolated.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat3 uCameraBasis; // right, up, forward scaled by the half extents of the view
noperspective out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vRay = uCameraBasis * vec3(p, 1.0);
    gl_Position = vec4(p, 1.0, 1.0); // on the far plane, behind everything drawn
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
noperspective in vec3 vRay;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    vec3 color = dir.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(clamp(dir.y, 0.0, 1.0), 0.6))
                              : mix(uSkyHorizon, uGround, clamp(-dir.y * 8.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

// Camera-facing round particles: four vertices each (ParticleBatch), the corner from gl_VertexID.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * iPositionSize.w;
    vCorner = corner;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The corner runs from -1 to 1 on both axes, so r is the squared distance from the centre, and
// dropping r above 1 cuts the quad to a disc. Brightness falls from 1.2 at the centre to 0.8 at
// the rim while alpha fades to 0: halfway out r is 0.25 and alpha is still about 94 percent.
inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb * (1.2 - 0.4 * r), vColor.a * (1.0 - r * r));
}
)";

} // namespace frontend::shaders
