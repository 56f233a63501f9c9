#include "sheet_text.h"

namespace zyg {

void toTextAreaLines(QString& text) {
    const qsizetype size = text.size();
    QChar* const start = text.data();
    QChar* out = start;
    for (const QChar* in = start; in != start + size; ++in) {
        if (*in == u'\r') {
            if (in + 1 != start + size && in[1] == u'\n') {
                ++in;
            }
            *out++ = u'\n';
        } else {
            *out++ = *in;
        }
    }
    if (out != start && out[-1] == u'\n') {
        --out;
    }
    text.truncate(out - start);
}

} // namespace zyg
