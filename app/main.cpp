// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader: the main window and the hidden dictionary window, run until the
// main window closes. It takes no command line; the data folder cgi-bin is
// looked for in the working directory.

#include <QApplication>

#include "app/programfonts.h"
#include "app/unit1.h"
#include "app/unit2.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmira::SetUpApplication(app);
    velmira::TForm1 form1;
    velmira::TForm2 form2;
    form1.SetDictionaryWindow(&form2);
    form1.show();
    return app.exec();
}
