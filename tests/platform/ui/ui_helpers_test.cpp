/*
 * Runs the dialog helpers without showing a window and checks how a palette is judged to be dark.
 * While a TestAnswers object lives, the helpers take their answers from its queues in the order
 * they were queued and record each request there. A test therefore queues first, calls the
 * helpers, and then looks at the results and the records.
 */
#include "dark_palette.h"
#include "platform/ui/colour_scheme.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/view_font.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(DialogSeamTest, AnswersInOrderCancelWhenEmptyAndRecordErrors) {
    ui::TestAnswers answers;
    answers.QueueFile(QStringLiteral("/tmp/a.txt"));
    // A queued nullopt plays a user who cancels. An empty queue gives the same result, as the
    // third call shows.
    answers.QueueFile(std::nullopt);
    const QString filter = QStringLiteral("*.txt");
    EXPECT_EQ(ui::ChooseOpenFile(nullptr, QStringLiteral("start"), filter),
              QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(ui::ChooseSaveFile(nullptr, QStringLiteral("/tmp/a.txt"), filter), std::nullopt);
    EXPECT_EQ(ui::ChooseSaveFile(nullptr, QStringLiteral("x"), filter), std::nullopt)
        << "nothing queued";
    // The call that found the queue empty is recorded as well, which makes three requests for two
    // answers.
    ASSERT_EQ(answers.FileRequests().size(), 3u);
    EXPECT_FALSE(answers.FileRequests()[0].save);
    EXPECT_EQ(answers.FileRequests()[1].start, QStringLiteral("/tmp/a.txt"));
    EXPECT_TRUE(answers.FileRequests()[1].save);

    answers.QueueColor(QColor(1, 2, 3));
    EXPECT_EQ(ui::ChooseColor(nullptr, Qt::white), QColor(1, 2, 3));
    EXPECT_EQ(ui::ChooseColor(nullptr, Qt::white), std::nullopt);

    ui::ShowError(nullptr, QStringLiteral("标题"), QStringLiteral("文字"));
    ASSERT_EQ(answers.Errors().size(), 1u);
    EXPECT_EQ(answers.Errors()[0].text, QStringLiteral("文字"));

    answers.QueueFile(QStringLiteral("/tmp/b.csv"));
    // The answer has another suffix than the suggested name, and it comes back as chosen, not
    // changed to .tsv.
    EXPECT_EQ(ui::ChooseSaveFileOfKind(nullptr, QStringLiteral("/tmp/b.tsv"),
                                       QStringLiteral("TSV (*.tsv);;CSV (*.csv)")),
              QStringLiteral("/tmp/b.csv"));
    ASSERT_EQ(answers.FileRequests().size(), 4u);
    EXPECT_TRUE(answers.FileRequests()[3].save);
    ui::ShowMessage(nullptr, QStringLiteral("导出"), QStringLiteral("已导出"));
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_EQ(answers.Messages()[0].title, QStringLiteral("导出"));
    EXPECT_EQ(answers.Errors().size(), 1u) << "a message is no error";
}

TEST(ViewFontTest, ChooseViewFontAppliesOnOkAndKeepsOnCancel) {
    ui::TestAnswers answers;
    QWidget view;
    QFont viewFont = ui::DefaultViewFont();
    view.setFont(viewFont);
    QFont big = viewFont;
    big.setPointSize(31);
    answers.QueueFont(big);
    answers.QueueFont(std::nullopt);

    // The helper changes both the view and the viewFont passed in, and it returns false without
    // touching the view when the dialog is cancelled.
    EXPECT_TRUE(ui::ChooseViewFont(&view, viewFont));
    EXPECT_EQ(viewFont.pointSize(), 31);
    EXPECT_EQ(view.font().pointSize(), 31);
    EXPECT_FALSE(ui::ChooseViewFont(&view, viewFont));
    EXPECT_EQ(view.font().pointSize(), 31);
    ASSERT_EQ(answers.FontRequests().size(), 2u);
    EXPECT_EQ(answers.FontRequests()[1].pointSize(), 31) << "the dialog starts from viewFont";
}

TEST(ColourSchemeTest, ADarkPaletteHasLightTextOnADarkWindow) {
    EXPECT_TRUE(ui::IsDarkPalette(DarkPalette()));
    // The constructor takes the button colour and then the window colour. The text is set to black
    // explicitly so that the result does not depend on a derived colour.
    QPalette light(QColor(240, 240, 240), QColor(250, 250, 250));
    light.setColor(QPalette::WindowText, Qt::black);
    EXPECT_FALSE(ui::IsDarkPalette(light));
}

} // namespace
