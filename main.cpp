#include "app/quotation_app.h"

int main(int argc, char** argv) {
    parlio::CQuotationApp app(argc, argv);
    return app.InitInstance();
}
