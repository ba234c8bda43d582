// The Help menu's manuals (file names by language, the English fallback, the brandings'
// own manuals) and the start of the remote-control program.

#include <QAction>
#include <QDir>
#include <QLockFile>

#include "frame/OBOem.h"
#include "support/windows/DravikKit.h"

namespace {

class DravikManualsTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        // The manuals lie beside the test program, which every shard of the suite shares:
        // one test at a time may own the folder.
        ASSERT_TRUE(m_lock.lock());
        DravikWindowTest::SetUp();
        WriteSettings({"Wizard=0|0|1|1|1"});
        SDravikSetup setup;
        setup.settingsFile = IniPath();
        setup.effectsFile = Path("Dravik.eff");
        setup.midiBackend = &midi;
        setup.wizardFactory = [this](QWidget* mainWnd) {
            auto* fake = new CFakeWizard(mainWnd);
            wizard = fake;
            return fake;
        };
        setup.urlOpener = [this](const QUrl& url) {
            opened << url.toLocalFile().mid(m_root.size());
            return true;
        };
        setup.programStarter = [this](const QString& program, const QStringList&) {
            started << program;
            return true;
        };
        window = std::make_unique<Dravik>(QString(), nullptr, setup);
        FinishWizard(true);
        window->pTimer->stop();
    }
    void TearDown() override
    {
        if (m_createdManuals)
            QDir(m_root + "Manuals").removeRecursively();
        _OEM_TYPE_ = m_type;
        DravikWindowTest::TearDown();
        m_lock.unlock();
    }
    // Puts an empty manual beside the program (the folder is removed after the test).
    void AddManual(const QString& relative)
    {
        if (!QFileInfo::exists(m_root + "Manuals"))
            m_createdManuals = true;
        ASSERT_TRUE(m_createdManuals) << "a Manuals folder beside the test program";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_root + relative).path()));
        ASSERT_TRUE(WriteTextFile(m_root + relative, "%PDF"));
    }
    QStringList opened;
    QStringList started;

private:
    const QString m_root = QCoreApplication::applicationDirPath() + "/";
    QLockFile m_lock{QCoreApplication::applicationDirPath() + "/Manuals.lock"};
    bool m_createdManuals = false;
    unsigned char m_type = _OEM_TYPE_;
};

} // namespace

TEST_F(DravikManualsTest, FileNameByLanguage)
{
    const auto english = [](int word) {
        COBTranslate::SetLanguage(0);
        return GetOBWord(word);
    };
    const struct {
        int language;
        int entry;
        QString name;
    } cases[] = {
        {0, 0, english(475) + ".pdf"},         {0, 9, english(484) + ".pdf"},
        {0, 12, english(475) + ".pdf"},        {13, 3, english(478) + " kr.pdf"},
        {11, 2, english(477) + " cn.pdf"},     {12, 2, english(477) + " cn.pdf"},
        {9, 1, english(476) + " ru.pdf"},      {14, 4, english(479) + " jp.pdf"},
    };
    for (const auto& c : cases) {
        COBTranslate::SetLanguage(c.language);
        EXPECT_EQ(Dravik::GetManual(c.entry), c.name) << c.language << " " << c.entry;
        // The language is back afterwards.
        EXPECT_EQ(COBTranslate::GetLanguage(), c.language);
    }
    COBTranslate::SetLanguage(10);
    const QString greek = GetOBWord(476);
    EXPECT_EQ(Dravik::GetManual(1), greek + ".pdf");
}

TEST_F(DravikManualsTest, TranslationFallsBackToEnglish)
{
    COBTranslate::SetLanguage(0);
    const QString title = GetOBWord(476);
    AddManual("Manuals/dravik/en/" + title + ".pdf");
    COBTranslate::SetLanguage(10);
    window->actManual2->trigger();
    EXPECT_EQ(opened, QStringList({"Manuals/dravik/en/" + title + ".pdf"}));
    // The translated one wins when it is there.
    AddManual("Manuals/dravik/gr/" + Dravik::GetManual(1));
    window->actManual2->trigger();
    EXPECT_EQ(opened.value(1), "Manuals/dravik/gr/" + Dravik::GetManual(1));

    // Both Chinese languages read the same file in "cn/"; nothing at all opens nothing.
    COBTranslate::SetLanguage(12);
    AddManual("Manuals/dravik/cn/" + Dravik::GetManual(4));
    window->StartManual(4);
    EXPECT_EQ(opened.value(2), "Manuals/dravik/cn/" + Dravik::GetManual(4));
    window->StartManual(5);
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(DravikManualsTest, BrandingsOpenTheirOwnManuals)
{
    _OEM_TYPE_ = 21;
    AddManual("Manuals/COMO PARCHAR PERFILES.pdf");
    window->StartManual(1);
    window->StartManual(2);  // missing: no fallback for a branding
    window->StartManual(5);  // no such entry
    EXPECT_EQ(opened, QStringList({"Manuals/COMO PARCHAR PERFILES.pdf"}));
}

TEST_F(DravikManualsTest, TasmoStartsBesideTheWorkingFolder)
{
    window->actTasmo->trigger();
    EXPECT_EQ(started, QStringList({QDir::currentPath() + "/Tasmo Linux"}));
}
