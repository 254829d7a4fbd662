#pragma once

#include "KitTestForm.h"

#include <QApplication>
#include <gtest/gtest.h>

// The kit's test form shown as the active window, with an empty event log.
class KitFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.Show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        ui::DoEvents();
        form.takeLog();
    }
    void TearDown() override { form.Unload(); }

    KitTestForm form;
};
