// Keeps the game library non-empty while its first parts are written.
namespace wz::game {}
