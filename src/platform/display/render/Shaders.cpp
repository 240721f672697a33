#include "platform/display/render/Shaders.h"

#include <stdexcept>
#include <string>

#include "platform/display/render/gl.h"

namespace romp {
namespace {

constexpr const char* kVertexShader = R"(
uniform vec4 projection;
in vec2 position;
in vec2 texturePoint;
in vec4 tint;
out vec2 at;
out vec4 colour;
#if MASKS > 0
uniform vec3 maskRows[2 * MASKS];
out vec2 maskAt[MASKS];
#endif

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    at = texturePoint;
    colour = tint;
#if MASKS > 0
    vec3 pixel = vec3(position, 1.0);
    for (int i = 0; i < MASKS; ++i) maskAt[i] = vec2(dot(maskRows[2 * i], pixel), dot(maskRows[2 * i + 1], pixel));
#endif
}
)";

// Every vertex lies at w = 1, yet the inputs are interpolated for perspective. Interpolating them straight across the
// screen (GL_NV_shader_noperspective_interpolation), and a quad's single tint flat, once a triangle, drew turned,
// half-clear sprites in 0.93 of the time, frame by frame; but each moved the levels' pictures by up to three levels,
// the flat tint in whole tiles of the rasteriser, so neither is used.
//
// Samplers can be indexed by constants only, so APPLY_MASKS is the loop over the masks, written out.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
in vec2 at;
in vec4 colour;
out vec4 result;
#if MASKS > 0
uniform highp sampler2D masks[MASKS];
in vec2 maskAt[MASKS];

float coverage(highp sampler2D mask, vec2 point) {
    vec2 inside = step(abs(point - 0.5), vec2(0.5));
    return texture(mask, point).g * inside.x * inside.y;
}
#endif

void main() {
#if TEXTURED && TINTED
    // The min changes nothing, but keeps Mesa 22's software rasteriser off a short cut that mixes up the inputs:
    // without it, tinted pictures, particles, text and snapshots come out wrong.
    result = min(texture(picture, at) * colour, 1.0);
#elif TEXTURED
    result = texture(picture, at);
#else
    result = colour;
#endif
    APPLY_MASKS
}
)";

std::string preamble(ShaderKind kind) {
    std::string text = "#version 300 es";
    text += "\n#define TEXTURED " + std::to_string(kind.textured);
    text += "\n#define TINTED " + std::to_string(kind.tinted);
    text += "\n#define MASKS " + std::to_string(kind.masks);
    text += "\n#define APPLY_MASKS";
    for (int i = 0; i < kind.masks; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        text += " result *= coverage(masks" + index + ", maskAt" + index + ");";
    }
    return text;
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + reason);
}

Shaders::Program build(ShaderKind kind) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, preamble(kind) + kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, preamble(kind) + kFragmentShader);
    glBindAttribLocation(program, Shaders::kPosition, "position");
    glBindAttribLocation(program, Shaders::kTexturePoint, "texturePoint");
    glBindAttribLocation(program, Shaders::kTint, "tint");
    link(program);

    GLint maskUnits[kMaxMasks];
    for (int i = 0; i < kMaxMasks; ++i)
        maskUnits[i] = i + 1;
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "masks"), kind.masks, maskUnits);
    return {program, glGetUniformLocation(program, "projection"), glGetUniformLocation(program, "maskRows")};
}

}  // namespace

const Shaders::Program& Shaders::use(ShaderKind kind) {
    // Masked draws are few, and sharing their programs saves a pause for compiling in the middle of play.
    if (!kind.textured || kind.masks > 0) kind.tinted = true;
    Program& program = programs_[kind.masks * 4 + kind.textured * 2 + kind.tinted];
    if (program.name == 0) program = build(kind);
    glUseProgram(program.name);
    return program;
}

}  // namespace romp
