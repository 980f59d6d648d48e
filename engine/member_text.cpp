// The texts Java's linkage errors give for a member: a method as
// 'void pkg.Owner.name(int, java.lang.String[])', its types in Java's words.
#include "engine/member_text.h"

namespace kiv {

namespace {

// Appends the Java name of the field descriptor at d[i]; returns the index after it.
size_t appendType(std::string& out, std::string_view d, size_t i) {
    size_t dims = 0;
    while (i < d.size() && d[i] == '[') {
        ++dims;
        ++i;
    }
    if (i >= d.size()) return d.size();
    switch (d[i]) {
    case 'B': out += "byte"; break;
    case 'C': out += "char"; break;
    case 'D': out += "double"; break;
    case 'F': out += "float"; break;
    case 'I': out += "int"; break;
    case 'J': out += "long"; break;
    case 'S': out += "short"; break;
    case 'Z': out += "boolean"; break;
    case 'V': out += "void"; break;
    case 'L': {
        size_t end = d.find(';', i);
        if (end == std::string_view::npos) end = d.size();
        for (size_t k = i + 1; k < end; ++k) out += d[k] == '/' ? '.' : d[k];
        i = end;
        break;
    }
    default: out += d[i]; break;
    }
    for (size_t k = 0; k < dims; ++k) out += "[]";
    return i + 1;
}

}  // namespace

std::string methodText(std::string_view owner, std::string_view name, std::string_view descriptor) {
    std::string out = "'";
    size_t close = descriptor.find(')');
    if (descriptor.empty() || descriptor[0] != '(' || close == std::string_view::npos) {
        out += std::string(name) + "'";
        return out;
    }
    appendType(out, descriptor, close + 1);
    out += ' ';
    for (char c : owner) out += c == '/' ? '.' : c;
    out += '.';
    out += name;
    out += '(';
    for (size_t i = 1; i < close;) {
        if (i > 1) out += ", ";
        i = appendType(out, descriptor, i);
    }
    out += ")'";
    return out;
}

}  // namespace kiv
