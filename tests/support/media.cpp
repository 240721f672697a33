/*
 * Makes small sound, picture and film files with ffmpeg and returns their bytes. The public
 * functions only build arguments; `encode` runs them in a temporary folder that goes when it
 * returns.
 */
#include "support/media.h"

#include <stdexcept>

#include "platform/files/TemporaryFolder.h"
#include "support/commands.h"

namespace romp::test {
namespace {

std::string encode(const std::string& arguments, const std::string& extension) {
    // Through a file, since an encoder goes back to complete the header.
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/made." + extension;
    // `cat` runs only after a successful encoding, so the one exit code covers both steps and the
    // output is the file alone.
    const CommandResult result = runCommand("ffmpeg -nostdin -v error " + arguments + " " + file + " && cat " + file);
    if (result.exitCode != 0) throw std::runtime_error("ffmpeg failed: " + arguments);
    return result.output;
}

std::string toneInput(double seconds, int sampleRate) {
    // The quotes keep the shell from interpreting the brackets and asterisks.
    return "-f lavfi -t " + std::to_string(seconds) +
           " -i 'aevalsrc=0.5*sin(2*PI*440*t):s=" + std::to_string(sampleRate) + "'";
}

}  // namespace

std::string toneFile(const std::string& extension, double seconds, int sampleRate) {
    return encode(toneInput(seconds, sampleRate), extension);
}

std::string plainPicture(const std::string& extension, const std::string& colour, int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    return encode("-f lavfi -i color=" + colour + ":s=" + size + ",format=rgb24 -frames:v 1", extension);
}

std::string redThenBlueFilm() {
    // Two films of 0.5 s are joined into 1 s, the length of the tone.
    return encode("-f lavfi -i 'color=red:100x50:r=30:d=0.5[a];color=blue:100x50:r=30:d=0.5[b];[a][b]concat' " +
                      toneInput(1, 44100) + " -pix_fmt yuv420p",
                  "mp4");
}

}  // namespace romp::test
