#pragma once

#include <string>

namespace romp::test {

/// The bytes of a sound file ("mp3" or "wav") with a mono tone of 440 Hz at half of full scale.
std::string toneFile(const std::string& extension, double seconds, int sampleRate = 44100);

/// The bytes of a picture file ("png" or "jpg") in one colour, such as "red".
std::string plainPicture(const std::string& extension, const std::string& colour, int width, int height);

/// The bytes of a 100 by 50 mp4 film with that tone: half a second of red, then half a second of blue.
std::string redThenBlueFilm();

}  // namespace romp::test
