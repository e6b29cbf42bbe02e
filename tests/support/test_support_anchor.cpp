// Keeps the test support library non-empty while all its helpers are header-only.
namespace zv::testsupport {
int TestSupportAnchor() { return 0; }
}  // namespace zv::testsupport
