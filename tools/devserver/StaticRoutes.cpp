// Static downloads: file names are rebuilt from the parts the route's pattern validated, never
// taken from the path.
#include <httplib.h>

#include <fstream>
#include <iterator>

#include "devserver/ApiRoutes.h"

namespace Devserver::StaticRoutes {
namespace {

// Reads in binary mode, so no line-ending translation alters the bytes. A file that cannot be
// opened gives false and leaves out as it was; an empty file counts as success.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void ServeFile(const std::string& path, httplib::Response& res) {
    std::string bytes;
    if (!ReadFile(path, bytes)) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    res.status = 200;
    res.set_content(std::move(bytes), "application/octet-stream");
}

}  // namespace

// The two groups captured by the route's pattern are joined with an underscore: captures "a" and
// "b" give staticDir + "/gd/a_b". A group the pattern lacks would read as empty text, so pattern
// and handler have to change together.
void GameData(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    ServeFile(ctx.staticDir + "/gd/" + req.matches[1].str() + "_" + req.matches[2].str(), res);
}

void AssetBundle(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    ServeFile(ctx.staticDir + "/gab_android/" + req.matches[1].str() + "_" + req.matches[2].str() +
                  kAssetBundleExtension,
              res);
}

void Face(ApiContext& ctx, const httplib::Request& req, httplib::Response& res) {
    ServeFile(ctx.staticDir + "/face/" + req.matches[1].str(), res);
}

}  // namespace Devserver::StaticRoutes
