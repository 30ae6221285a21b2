"""The server behind Testing::WebSocketServer: websocket_server.py [CERTIFICATE KEY].

It refuses the path /forbidden and never answers /silent. It reports "open PATH", "text TEXT", "binary HEX" and
"closed CODE", echoes any text that is no command, and obeys these:

    send HEX        sends those bytes
    flood COUNT     sends so many zero bytes as one message
    close           closes in order, with the code 4000 and the message "bye"
    drop            cuts the connection
    freeze          stops reading, so that pings go unanswered
"""
import asyncio
import http
import json
import ssl
import sys

import websockets


def report(text):
    print(json.dumps(text))


async def screen(path, _headers):
    if path == "/silent":
        await asyncio.Future()
    return (http.HTTPStatus.FORBIDDEN, [], b"") if path == "/forbidden" else None


async def obey(socket, text):
    command, _, argument = text.partition(" ")
    if command == "send":
        await socket.send(bytes.fromhex(argument))
    elif command == "flood":
        await socket.send(bytes(int(argument)))
    elif command == "close":
        await socket.close(4000, "bye")
    elif command == "drop":
        socket.transport.abort()
    elif command == "freeze":
        socket.transport.pause_reading()
    else:
        await socket.send(text)


async def serve(socket):
    report(f"open {socket.path}")
    try:
        async for message in socket:
            if isinstance(message, bytes):
                report(f"binary {message.hex()}")
            else:
                report(f"text {message}")
                await obey(socket, message)
    except websockets.ConnectionClosed:
        pass
    report(f"closed {socket.close_code}")


async def main():
    context = None
    if len(sys.argv) > 1:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*sys.argv[1:])
    async with websockets.serve(serve, "127.0.0.1", 0, ssl=context, process_request=screen, ping_interval=None) as server:
        print(server.sockets[0].getsockname()[1])
        await asyncio.Future()


asyncio.run(main())
