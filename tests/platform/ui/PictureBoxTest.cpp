/*
 * Checks that a PictureBox's Canvas, a Printer as wide as the box in twips, draws Print and Line
 * calls onto the box's image at 15 twips a pixel, and that Cls blanks the image and returns
 * CurrentY to 0.
 */
#include "platform/ui/PictureBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Printer.h"

#include <gtest/gtest.h>

using namespace ui;

namespace
{

// Bounds are inclusive. A pixel counts only when it is not fully transparent and is darker than
// mid gray, so the blank background never counts.
bool inked(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0 && qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(PictureBoxTest, CanvasDrawsPrinterCallsInTwipsAndClsClears)
{
    Form form;
    PictureBox pic(&form);
    pic.Move(0, 0, 18000, 15000);
    Printer& c = pic.Canvas();
    EXPECT_EQ(c.ScaleWidth(), 18000);
    c.setFontName("Courier New");
    c.setFontSize(8);
    c.CurrentX = 1500;
    c.CurrentY = 1500;
    c.Print("TOTAL");
    c.Line(300, 4500, 3000, 4500);
    const QImage& img = pic.Image();
    EXPECT_TRUE(inked(img, QRect(100, 100, 60, 14))) << "text at (1500, 1500) twips is at (100, 100) pixels";
    EXPECT_FALSE(inked(img, QRect(0, 0, 99, 99)));
    EXPECT_TRUE(inked(img, QRect(20, 299, 180, 3))) << "the line at y 4500 twips is at y 300";
    pic.Cls();
    EXPECT_FALSE(inked(pic.Image(), QRect(0, 0, 400, 400)));
    EXPECT_EQ(c.CurrentY, 0);
}

} // namespace
