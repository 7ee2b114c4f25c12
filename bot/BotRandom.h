#pragma once
// The bot's own dice: which powder to try, when to take a glowing one. They are apart from the
// game's random source, so a recorded session (which holds no bot) replays every draw of the
// game exactly as it was made while the bot played.
namespace eng {
class Random;
class Runtime;
}  // namespace eng

namespace bot {

// Seeded from the run's seed, so one seed plays the same game with the same bot.
eng::Random& BotRandom(eng::Runtime& rt);

}  // namespace bot
