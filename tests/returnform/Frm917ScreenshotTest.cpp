// Pictures of the return window, one per tab and nested tab, for a look at its layout:
//   DEC_SCREENSHOT_DIR=/tmp/frm917 xvfb-run -a -s "-screen 0 1366x768x24" \
//     env QT_QPA_PLATFORM=xcb test_returnform --gtest_filter=Frm917Screenshot*
#include "CalculosFixture.h"

#include "platform/ui/Screen.h"

#include <QDir>

namespace
{

class Frm917Screenshot : public CalculosTest
{
protected:
    QString dir;
    int saved = 0;

    void save(const QString& name)
    {
        ui::DoEvents();
        EXPECT_TRUE(f->grab().save(QDir(dir).filePath(name + QStringLiteral(".png"))));
        ++saved;
    }
    // Every tab of `tabs`, and below each page the tabs of the nested sets shown on it.
    void walk(ui::TabStrip& tabs, const QString& prefix, const std::vector<ui::TabStrip*>& nested)
    {
        for (int i = 0; i < tabs.Tabs(); ++i) {
            if (!tabs.TabVisible(i))
                continue;
            tabs.setTab(i);
            ui::DoEvents();
            const QString name = prefix + QStringLiteral("-%1").arg(i);
            bool inner = false;
            for (ui::TabStrip* n : nested)
                if (n && n->isVisible() && tabs.page(i)->isAncestorOf(n)) {
                    inner = true;
                    walk(*n, name, {});
                }
            if (!inner)
                save(name);
        }
    }
};

TEST_F(Frm917Screenshot, SavesEachTabOfANewReturn)
{
    dir = qEnvironmentVariable("DEC_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set DEC_SCREENSHOT_DIR to a folder to save the pictures";
    QDir().mkpath(dir);
    f->Show();
    completarIdentificacion(); // leaving the identification tab asks for its answers
    teclear(461, QStringLiteral("500000"));
    teclear(464, QStringLiteral("400000"));
    walk(*f->SSTab1, QStringLiteral("tab"),
        { f->SSTab2, f->SSTab3, f->SSTab4, f->SSTab6, f->SSTab7, f->sTabInvestigacion });
    EXPECT_GT(saved, 20);
}

} // namespace
