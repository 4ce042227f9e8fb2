# Sourced: how SDL2's ttf, image and mixer libraries are built from source, for the desktop and
# the browser alike. Only what the game reads is compiled in: the distribution's builds bring
# every codec and their libraries (FluidSynth, GLib, libtiff, libwebp and some thirty more), which
# the desktop game loaded at each start for nothing.

# Kerning from the font; no shaping: no text of the game's ten languages needs it.
sdl_ttf_options=(-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF)
# PNG, through libpng, which also saves screenshots.
sdl_image_options=(-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF)
# WAV and Ogg Vorbis (the bundled single-file decoder); no other codecs.
sdl_mixer_options=(-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF)
