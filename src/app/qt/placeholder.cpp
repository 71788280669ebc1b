// Keeps the Qt layer's library non-empty until the windows arrive.
namespace tarvelo::gui {
int PlaceholderSymbol() { return 0; }
}  // namespace tarvelo::gui
