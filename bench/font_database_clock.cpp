// Times the first question to Qt's font database, QFontDatabase::families(), which has Qt list
// and register every face the platform's font database offers (fontconfig's on Linux, GDI's on
// Windows), after the application is set up. Prints "FAMILIES CONSTRUCT_MS FAMILIES_MS": the
// families Qt knows, the milliseconds QGuiApplication's construction took and those of the first
// question.
#include <QFontDatabase>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
  using Clock = std::chrono::steady_clock;
  using Milliseconds = std::chrono::duration<double, std::milli>;
  const auto start = Clock::now();
  const QGuiApplication application(argc, argv);
  const auto constructed = Clock::now();
  const QStringList families = QFontDatabase::families();
  const auto asked = Clock::now();
  std::printf("%lld %.2f %.2f\n", static_cast<long long>(families.size()),
              Milliseconds(constructed - start).count(), Milliseconds(asked - constructed).count());
  return 0;
}
