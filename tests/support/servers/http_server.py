"""The server behind Testing::HttpServer: http_server.py [CERTIFICATE KEY].

Prints its port, replies as replies.json in the working folder says, and lists what it is asked in requests.json.
"""
import base64
import hmac
import http.server
import json
import pathlib
import socketserver
import ssl
import sys
import threading
import time

requests = []
requests_lock = threading.Lock()


def remember(request):
    with requests_lock:
        requests.append(request)
        draft = pathlib.Path("requests.draft")
        draft.write_text(json.dumps(requests))
        draft.replace("requests.json")


def find_reply(path):
    file = pathlib.Path("replies.json")
    replies = json.loads(file.read_bytes()) if file.exists() else {}
    return replies.get(path.partition("?")[0], replies.get("*"))


class Handler(http.server.BaseHTTPRequestHandler):
    def serve(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        remember({"method": self.command, "path": self.path, "headers": self.headers.items(),
                  "body": base64.b64encode(body).decode()})
        reply = find_reply(self.path)
        if not reply:
            self.send_error(404)
        elif reply["signedWith"] and not self.is_signed_with(reply["signedWith"]):
            self.send_error(403)
        else:
            self.send_reply(reply)

    def is_signed_with(self, key):
        headers = [self.headers.get(name, "") for name in ("Content-MD5", "Content-Type", "Date")]
        text = "\n".join([self.command, *headers, "/corvane-share" + self.path])
        signature = base64.b64encode(hmac.digest(key.encode(), text.encode(), "sha1")).decode()
        return self.headers.get("Authorization", "").endswith(":" + signature)

    def send_reply(self, reply):
        time.sleep(reply["delay"])
        body = base64.b64decode(reply["body"])
        if not reply["raw"]:
            self.send_response(reply["status"])
            for name, value in reply["headers"] + [("Content-Length", len(body))]:
                self.send_header(name, value)
            self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body if reply["cutAfter"] < 0 else body[:reply["cutAfter"]])
        time.sleep(reply["linger"])

    do_GET = do_HEAD = do_POST = do_PUT = do_PATCH = do_DELETE = serve


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    request_queue_size = 128


server = Server(("127.0.0.1", 0), Handler)
if len(sys.argv) > 1:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(*sys.argv[1:])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1])
server.serve_forever()
