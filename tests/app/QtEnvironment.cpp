#include <gtest/gtest.h>
#include <QCoreApplication>
#include <memory>

namespace {

// One application object for the whole test program: the queued completions of Main need an event
// loop to run in.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { m_app = std::make_unique<QCoreApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

  private:
    int m_argc = 1;
    char m_name[10] = "app_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
