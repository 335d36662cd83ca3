// The game library's anchor: subsystems add their sources beside it as they are built.
namespace chipmerge {
const char* GameName() { return "Chip Merge"; }
}  // namespace chipmerge
