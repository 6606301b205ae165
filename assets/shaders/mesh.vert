// All lighting is done here, for each vertex, so that a software renderer has next to nothing to do for each pixel.
// Variants: BONES (the most there may be), TEXTURED, SILHOUETTE (one flat colour, puffed up by uWidth).

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aNormalAndTint;
layout(location = 3) in vec4 aColor;
// First bone, second bone, the second's weight, glow; each 0..255.
layout(location = 4) in vec4 aBonesAndGlow;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uColor;

// Its colour is multiplied by its alpha.
out vec4 vColor;

#ifdef BONES
// The three rows of each bone's matrix.
uniform vec4 uBones[BONES * 3];

mat3x4 Bone(float index) {
    int row = int(index) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

mat3x4 ModelRows() {
    float weight = aBonesAndGlow.z / 255.0;
    return Bone(aBonesAndGlow.x) * (1.0 - weight) + Bone(aBonesAndGlow.y) * weight;
}
#else
uniform mat4 uModel;

mat3x4 ModelRows() {
    return mat3x4(transpose(uModel));
}
#endif

#ifdef SILHOUETTE
uniform vec2 uWidth;

void Finish(vec3 position, vec3 normal) {
    // A little nearer, to win over the object itself and over the wall that it hangs on.
    vec3 toEye = uEye - position;
    gl_Position = uViewProjection * vec4(position + toEye * (uWidth.y > 0.0 ? 0.015 : 0.004), 1.0);
    vec4 along = uViewProjection * vec4(normal, 0.0);
    vec2 outwards = (along.xy * gl_Position.w - gl_Position.xy * along.w) * uWidth.yx;
    gl_Position.xy += outwards / max(length(outwards), 1e-9) * uWidth * gl_Position.w;
    vColor = vec4(uColor.rgb * uColor.a, uColor.a);
}
#else
uniform vec4 uWash;
uniform vec3 uEmission;
uniform float uGlow;
// Its colour, and one over the distance at which it is total.
uniform vec4 uHaze;
uniform vec3 uLightDirection;
// These three are linear.
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;

#ifdef TEXTURED
uniform vec2 uScroll;
out vec2 vUv;
#endif

void Finish(vec3 position, vec3 normal) {
    gl_Position = uViewProjection * vec4(position, 1.0);

    // The key light wraps around, and some of it comes back from behind, so that what is seen against it has shape.
    float key = max(dot(normal, uLightDirection) * 0.6 + 0.4, 0.0);
    vec3 bounce = normalize(vec3(-uLightDirection.x * 0.75, 0.1, -uLightDirection.z));
    key += 0.62 * pow(max(dot(normal, bounce), 0.0), 2.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) + uLightColor * key;
    // Scaling an sRGB colour by the encoded light equals lighting it in linear space.
    light = mix(pow(light, vec3(1.0 / 2.2)), vec3(1.0), max(uGlow, aBonesAndGlow.w / 255.0));

    vec3 albedo = mix(aColor.rgb * mix(vec3(1.0), uColor.rgb, aNormalAndTint.w), uWash.rgb, uWash.a);
    float haze = min(distance(position, uEye) * uHaze.w, 1.0);
    float alpha = aColor.a * uColor.a;
    vColor = vec4(mix(albedo * light + uEmission, uHaze.rgb, haze * sqrt(haze)) * alpha, alpha);
#ifdef TEXTURED
    vUv = aUv + uScroll;
#endif
}
#endif

void main() {
    mat3x4 rows = ModelRows();
    vec3 normal = vec4(aNormalAndTint.xyz, 0.0) * rows;
    Finish(vec4(aPosition, 1.0) * rows, normal / max(length(normal), 1e-9));
}
