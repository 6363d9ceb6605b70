#pragma once

namespace audio {

// What the desktop's sound settings show for the game's stream.
inline constexpr char kStreamName[] = "Brambleroute";
// The desktop icon's name, as the icon theme and the desktop entry have it.
inline constexpr char kStreamIconName[] = "example.marrowfield.Brambleroute";

// Names the stream for the sound server: the application and the stream as
// "Brambleroute", and the icon. Called once, before SDL's audio starts, as
// SDL and the sound server's client library read all of it when they connect.
void NameTheStream();

}  // namespace audio
