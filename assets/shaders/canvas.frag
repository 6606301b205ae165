in highp vec2 vUv;
in vec4 vColor;
flat in vec2 vEdge;
out vec4 oColor;

uniform sampler2D uAtlas;

// Colours are multiplied by their alpha. A letter is a distance field, which vEdge turns into coverage.
void main() {
    vec4 texel = texture(uAtlas, vUv);
    oColor = vColor * (vEdge.x > 0.0 ? vec4(clamp(texel.a * vEdge.x + vEdge.y, 0.0, 1.0)) : texel);
}
