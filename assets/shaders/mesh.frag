in vec4 vColor;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uPicture;
in vec2 vUv;
#endif

void main() {
#ifdef TEXTURED
    oColor = vColor * texture(uPicture, vUv);
#else
    oColor = vColor;
#endif
}
