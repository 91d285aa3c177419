#pragma once

#include <QApplication>

namespace parlio {

// The application: one copy per user, running the main quotation window for its whole life.
class CQuotationApp : public QApplication {
    Q_OBJECT

  public:
    CQuotationApp(int& argc, char** argv);

    // Runs the program; returns the process's exit code.
    int InitInstance();
};

}  // namespace parlio
