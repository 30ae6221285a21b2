"""The server behind Testing::SmtpServer: smtp_server.py [CERTIFICATE KEY].

With a certificate it offers STARTTLS, without one it offers none. Either way it takes a login and a mail over a plain
connection as well, so that a client that sends its password in the clear is seen doing it. It reports each AUTH command
as it arrives, as {"auth": mechanism, "tls"}, and each mail as Python's parser reads it. A login is not demanded, but only
miner@example.test with "open sesame" passes. A mail to stall@example.test is never answered, and one to
spam@example.test is refused.
"""
import asyncio
import email
import email.policy
import json
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


def authenticate(_server, _session, _envelope, _mechanism, account):
    return AuthResult(success=tuple(account) == (b"miner@example.test", b"open sesame"), handled=False)


class Session(SMTP):
    async def smtp_AUTH(self, arg):
        print(json.dumps({"auth": (arg or "").partition(" ")[0], "tls": self.session.ssl is not None}))
        await super().smtp_AUTH(arg)


class Handler:
    async def handle_DATA(self, _server, _session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.strict)
        sender = mail["From"].addresses[0]
        print(json.dumps({
            "envelope": [envelope.mail_from, *envelope.rcpt_tos],
            "from": [sender.display_name, sender.addr_spec],
            "to": mail["To"].addresses[0].addr_spec,
            "date": mail["Date"].datetime.isoformat(),
            "subject": mail["Subject"],
            "body": mail.get_body().get_content(),
            "files": {part.get_filename(): part.get_payload(decode=True).hex() for part in mail.iter_attachments()}}))
        if envelope.rcpt_tos == ["stall@example.test"]:
            await asyncio.Future()
        return "554 No" if envelope.rcpt_tos == ["spam@example.test"] else "250 OK"


async def main():
    context = None
    if len(sys.argv) > 1:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(*sys.argv[1:])

    def session():
        return Session(Handler(), hostname="localhost", tls_context=context, authenticator=authenticate,
                       auth_require_tls=False)

    server = await asyncio.get_running_loop().create_server(session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1])
    await server.serve_forever()


asyncio.run(main())
