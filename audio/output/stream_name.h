#pragma once

namespace audio {

// What the desktop's sound settings show for the game's stream.
inline constexpr char kStreamName[] = "Brambleroute";
// The desktop icon's name, as the icon theme and the desktop entry have it.
inline constexpr char kStreamIconName[] = "example.marrowfield.Brambleroute";

// Names the stream for the sound server: the application and the stream as
// "Brambleroute". Called once, before SDL's audio starts, as SDL reads it when
// it connects. The icon is the program's to name (NameTheStreamInTheEnvironment).
void NameTheStream();

}  // namespace audio
